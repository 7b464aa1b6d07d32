#include "game/level/level_route.hpp"
