#pragma once
// The subtitle engine: line formats, editor line access and the operations over lines.

#include "engine/editorinterface.h"
#include "engine/editorlines.h"
#include "engine/endtimes.h"
#include "engine/enginehost.h"
#include "engine/finders.h"
#include "engine/linecheck.h"
#include "engine/memoryeditor.h"
#include "engine/microdvd.h"
#include "engine/mpl2.h"
#include "engine/repair.h"
#include "engine/ssaheader.h"
#include "engine/sortjoin.h"
#include "engine/ssaline.h"
#include "engine/subtitleline.h"
#include "engine/texthelpers.h"
#include "engine/timeline.h"
