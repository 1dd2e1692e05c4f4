#pragma once
// A log header of the model that draws with Qt: the check must name it.
#include <QPainter>

#include "panel/model/link/status_image.h"
