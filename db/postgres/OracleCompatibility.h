#pragma once

namespace db::postgres {

// The schema holding the functions the translated SQL calls; every connection puts it first on its search path.
inline constexpr const char *kOracleCompatibilitySchema = "korva_oracle";
// Version of the script below; korva_oracle.compatibility_version() returns it once installed.
inline constexpr int kOracleCompatibilityVersion = 3;
extern const char *const kOracleCompatibilitySql;

} // namespace db::postgres
