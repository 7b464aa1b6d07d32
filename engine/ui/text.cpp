// Text is data only: the harness reads it and the desktop renderer draws it.
#include "engine/ui/text.hpp"
