#include "engine/vehicles/mesh_deformation.hpp"
