#include "DemoSteps.h"

namespace standin::demo {

void advanceSequences(Plant &plant)
{
    for (auto it = plant.lastKeys.constBegin(); it != plant.lastKeys.constEnd(); ++it) {
        // Sequence names are fixed identifiers of this generator, never user input.
        plant.connection.executeAutonomous(
            QStringLiteral("UPDATE sequences SET last_value = max(last_value, %1) WHERE name = '%2'")
                .arg(it.value())
                .arg(it.key()));
    }
}

} // namespace standin::demo
