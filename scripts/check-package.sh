#!/usr/bin/env bash
# Builds the Debian package from the build folder, unpacks it into a scratch root and runs the installed
# programs from there on a new plant: what a plant installs must work from where it lands, not only from
# the build folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KORVA_BUILD_DIR:-$root/build}"
(cd "$build" && cpack -G DEB >/dev/null)
package="$(ls -t "$build"/package/korva-inventario_*_amd64.deb | head -n 1)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
dpkg -x "$package" "$scratch/root"
bin="$scratch/root/usr/bin"
# A user of the installed programs: a home of their own, no display, nothing of the build folder.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share"
unset LD_LIBRARY_PATH QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY
mkdir -p "$HOME"
"$bin/korva-host" --version | grep -q "^korva-host "
"$bin/korva-host" --db "$scratch/plant.db" --size small --png "$scratch/png" >"$scratch/host.log" 2>&1 \
  || { cat "$scratch/host.log"; exit 1; }
test -s "$scratch/png/F_Inventario.png"
test -s "$scratch/png/F_InventarioDetalhe.png"
# A closing window's chart view, drawn with Qt Charts, which the package now depends on.
test -s "$scratch/png/F_GraficoFechamentoProduto.png"
"$bin/korva-sql" --db "$scratch/plant.db" "select count(*) from korva_pcp.inventario" | grep -q "12"
"$bin/korva-webhook-receiver" --help | grep -q "^Usage: korva-webhook-receiver"
echo "The package $(basename "$package") runs from its installed layout"
