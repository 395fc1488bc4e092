/*
 * Passes shoe progress calls to the table window, and drops them when windows_.table is not a
 * BaccTable.
 */
#include "TableHooks.h"

#include "BaccTable.h"
#include "RecordWindows.h"

void TableHooks::setProgressMax(int max)
{
    if (auto* table = qobject_cast<BaccTable*>(windows_.table))
        table->setShoeProgressMaximum(max);
}

void TableHooks::setProgressValue(int value)
{
    if (auto* table = qobject_cast<BaccTable*>(windows_.table))
        table->setShoeProgress(value);
}
