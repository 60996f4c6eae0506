#include "module/WindowRegistry.h"

WindowRegistry &GetWindowRegistry() {
  static WindowRegistry registry;
  return registry;
}
