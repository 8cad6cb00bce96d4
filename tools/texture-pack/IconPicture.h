#pragma once

#include "Picture.h"

// The program's menu icon at `size` x `size` pixels: the house and a model
// rocket on their lawn under the sky, on a rounded tile whose corners are
// clear in alpha. Drawn from shapes alone, so every size is sharp.
Picture iconPicture(int size);
