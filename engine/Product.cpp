#include "engine/Product.h"
