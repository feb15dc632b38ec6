#pragma once

namespace standin {

// Makes db::openConnection open stand-in databases: the server name is the database file, the user
// becomes the session's database user, and the host objects are installed.
void installConnectionOpener();

} // namespace standin
