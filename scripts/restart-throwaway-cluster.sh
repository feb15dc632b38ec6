#!/bin/sh
# Restarts the throwaway cluster that pg_virtualenv started (run inside it, as root, as the test command
# runs): pg_ctl as the cluster's owner, fast shutdown, waiting until it accepts connections again.
# bench_plant_load --restart-command scripts/restart-throwaway-cluster.sh restarts the server under load.
set -e
version=${PGVERSION:-15}
data=$(pg_conftool -s "$version" regress show data_directory)
su postgres -c "/usr/lib/postgresql/$version/bin/pg_ctl -D $data -m fast -w -l /tmp/korva-cluster-restart.log restart" > /dev/null
