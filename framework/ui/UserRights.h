#pragma once

namespace framework {

// The current user's restrictions as the host reports them.
struct UserRights {
    bool noInsert = false;
    bool noUpdate = false;
    bool noDelete = false;
};

// Asks the host's rights functions on "Data_Base"; each restriction holds when its function returns 1.
UserRights readUserRights();

} // namespace framework
