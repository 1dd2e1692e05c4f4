#pragma once
// A link header that reaches up into the kit: the check must name it.
#include "panel/kit/panel_context.h"
#include "panel/model/link/status_image.h"
