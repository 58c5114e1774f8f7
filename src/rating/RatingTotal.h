#pragma once
// A rated runner's rating total: its scoring points plus its field-relative points, less its jockey
// points when the jockey rating is left out; never below 0.
#include "platform/Currency.h"
#include "race/EntryRecord.h"

namespace tarvex {

Currency ratingTotalOf(const EntryRecord& runner, bool jockeyout);

} // namespace tarvex
