// The product's name and version are constants of Product.h; this unit defines nothing else.
#include "engine/Product.h"
