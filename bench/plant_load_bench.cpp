// A plant's day on one PostgreSQL server: W supervisors and C collectors, each a process with its own
// connection, work through the inventory services the windows call; the run reports each command's latency
// alone and under load, the refusals and the read rate, and checks that nothing was lost or posted twice.
//
//     bench_plant_load [--plant postgresql://…] [--scale large] [--supervisors 20] [--collectors 50] …
//
// See --help for every figure. The driver starts itself again for each session (--session, internal).

#include "plant_load/CollectorSession.h"
#include "plant_load/LoadDriver.h"
#include "plant_load/SupervisorSession.h"

#include <QCoreApplication>
#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    const plant_load::LoadOptions options = plant_load::parseLoadOptions(argc, argv);
    try {
        if (options.session == plant_load::SessionKind::Supervisor)
            return plant_load::runSupervisor(options);
        if (options.session == plant_load::SessionKind::Collector)
            return plant_load::runCollector(options);
        QCoreApplication application(argc, argv);
        return plant_load::runDriver(options);
    } catch (const std::exception &error) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
