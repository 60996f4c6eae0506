// Defines one global integer, zero at start, and nothing else.
int zr_placeholder;
