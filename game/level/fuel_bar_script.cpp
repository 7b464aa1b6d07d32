#include "game/level/fuel_bar_script.hpp"

#include "engine/ui/image.hpp"

// Nothing to do: the gauge has no behaviour of its own.
