#pragma once

#include "platform/ui/button.h"
#include "platform/ui/drop_down.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_field.h"
