/*
 * Raises each sequence recorded in the plant to the last key drawn from it.
 */
#include "DemoSteps.h"

namespace standin::demo {

void advanceSequences(Plant &plant)
{
    for (auto it = plant.lastKeys.constBegin(); it != plant.lastKeys.constEnd(); ++it)
        plant.connection.raiseSequenceAbove(it.key(), it.value());
}

} // namespace standin::demo
