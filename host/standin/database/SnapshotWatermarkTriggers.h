#pragma once

#include <QString>

namespace standin {

// The tables of the count snapshot's watermark and the triggers that keep it, as a script of the embedded
// store or of a server (PL/pgSQL, one trigger per statement). Every script creates only what is missing, so it
// runs on a database made before the watermark as well as on a new one.
//
// A mark (korva_pcp.temp_contagem_endereco_atual) says that the snapshot of an inventory and count is as the
// routine would fill it now. A change to anything the snapshot is made of writes a note
// (korva_pcp.temp_contagem_endereco_alterada) for each inventory it may concern that has a mark and no note
// yet, so a change that finds the note already written writes nothing. Deleting snapshot rows forgets their
// count's mark.
QString snapshotWatermarkScript(bool server);

// What a server's script notes on its notes table, so that a database holding the triggers of an earlier script
// gets today's when it is opened.
QString serverWatermarkVersion();

} // namespace standin
