#pragma once

#include "DemoData.h"

#include <QStringList>
#include <memory>

namespace standin {

// Creates a stand-in database holding a generated plant at path, whose main file does not exist yet. A
// database is the pair of files path and its ".autonomous.db" companion; what a deleted database left at
// that path (its companion, write-ahead logs) would mix old sequences and console rows into the new plant,
// so those files are removed first. Returns the files removed.
QStringList createPlant(const QString &path, DemoSize size);

// Opens a server database (postgresql://…), which its owner created empty; on first use it gets the
// stand-in's schemas and a generated plant. created tells whether that happened.
std::unique_ptr<db::Connection> openServerPlant(const QString &address, DemoSize size, bool &created);

} // namespace standin
