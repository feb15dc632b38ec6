#pragma once

#include "Types.h"

namespace db {

class FetchedCells;

// Settles the type of a result column and brings its fetched values to that type. A declared type wins;
// otherwise the values decide: all numbers give Float, all texts in the stored date form give DateTime,
// anything else (all NULL included) gives String. Dates stay in their stored text form.
FieldType settleColumnType(FieldType declared, FetchedCells &rows, int column);

} // namespace db
