// The description of the open movie.
#include "engine/moviedesc.h"

TSDesc SDesc;
