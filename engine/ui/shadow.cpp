// Shadow is data only: the desktop renderer draws it.
#include "engine/ui/shadow.hpp"
