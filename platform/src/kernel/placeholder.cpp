// Defines a single zero-initialised global integer and no functions.
int winplat_placeholder;
