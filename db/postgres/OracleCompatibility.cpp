#include "OracleCompatibility.h"

namespace db::postgres {

// What the dialect's translation calls on a PostgreSQL database: the oracle_* functions with the meaning
// the embedded driver's own give them (NULL for empty text, Oracle's SUBSTR positions, days as date
// arithmetic), and DUAL. Raise kOracleCompatibilityVersion
// when this text changes, so that existing databases get it again.
// The functions a window's statements call on every row (UPPER, SUBSTR, TO_CHAR of text) are not STRICT,
// although a NULL argument gives NULL from their bodies too: the planner writes such a function's body into
// the statement, while a STRICT one whose body it cannot prove strict is called row by row.
const char *const kOracleCompatibilitySql = R"sql(
CREATE SCHEMA IF NOT EXISTS korva_oracle;

-- Oracle's RR years are PostgreSQL's YY (the century nearest to now).
CREATE OR REPLACE FUNCTION korva_oracle.date_model(text) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT AS $$SELECT replace(replace(upper($1), 'RRRR', 'YYYY'), 'RR', 'YY')$$;

CREATE OR REPLACE VIEW korva_oracle.dual AS SELECT CAST('X' AS varchar(1)) AS dummy;

-- Empty text computed on the server (RTRIM(' ')) is NULL too, as in Oracle.
CREATE OR REPLACE FUNCTION korva_oracle.oracle_nvl(anycompatible, anycompatible) RETURNS anycompatible
    LANGUAGE sql IMMUTABLE AS $$SELECT CASE WHEN $1 IS NULL OR CAST($1 AS text) = '' THEN $2 ELSE $1 END$$;
CREATE OR REPLACE FUNCTION korva_oracle.oracle_nvl2(anyelement, anycompatible, anycompatible) RETURNS anycompatible
    LANGUAGE sql IMMUTABLE AS $$SELECT CASE WHEN $1 IS NULL OR CAST($1 AS text) = '' THEN $3 ELSE $2 END$$;

-- Numbers are written without trailing zeros, dates as the stored date text.
-- Oracle writes no zero before the decimal point (.5, -.5).
CREATE OR REPLACE FUNCTION korva_oracle.oracle_to_char(numeric) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT AS $$SELECT regexp_replace(trim_scale($1)::text, '^(-?)0\.', '\1.')$$;
CREATE OR REPLACE FUNCTION korva_oracle.oracle_to_char(double precision) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT AS 'SELECT korva_oracle.oracle_to_char($1::numeric)';
CREATE OR REPLACE FUNCTION korva_oracle.oracle_to_char(timestamp) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT AS 'SELECT to_char($1, ''YYYY-MM-DD HH24:MI:SS'')';
CREATE OR REPLACE FUNCTION korva_oracle.oracle_to_char(text) RETURNS text
    LANGUAGE sql IMMUTABLE AS 'SELECT NULLIF($1, '''')';
-- A number too wide for its format is all "#", the sign's place included.
CREATE OR REPLACE FUNCTION korva_oracle.oracle_to_char(numeric, text) RETURNS text
    LANGUAGE sql IMMUTABLE AS $$
SELECT NULLIF(CASE WHEN position('#' IN formatted) > 0 THEN repeat('#', length(formatted)) ELSE formatted END, '')
  FROM (SELECT to_char($1, $2) AS formatted) f
$$;
CREATE OR REPLACE FUNCTION korva_oracle.oracle_to_char(double precision, text) RETURNS text
    LANGUAGE sql IMMUTABLE AS 'SELECT korva_oracle.oracle_to_char($1::numeric, $2)';
-- Text given a format is read as a number, or else as a date, as Oracle converts it.
CREATE OR REPLACE FUNCTION korva_oracle.oracle_to_char(text, text) RETURNS text
    LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF NULLIF($1, '') IS NULL THEN RETURN NULL; END IF;
    IF $1 ~ '^\s*[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)\s*$' THEN
        RETURN korva_oracle.oracle_to_char(CAST($1 AS numeric), $2);
    END IF;
    RETURN korva_oracle.oracle_to_char(CAST($1 AS timestamp), $2);
EXCEPTION WHEN invalid_datetime_format OR datetime_field_overflow THEN
    RAISE EXCEPTION 'ORA-01722: invalid number';
END $$;
CREATE OR REPLACE FUNCTION korva_oracle.oracle_to_char(timestamp, text) RETURNS text
    LANGUAGE sql IMMUTABLE AS 'SELECT NULLIF(to_char($1, korva_oracle.date_model($2)), '''')';

CREATE OR REPLACE FUNCTION korva_oracle.oracle_to_date(timestamp) RETURNS timestamp
    LANGUAGE sql IMMUTABLE STRICT AS 'SELECT $1';
CREATE OR REPLACE FUNCTION korva_oracle.oracle_to_date(text, text) RETURNS timestamp
    LANGUAGE sql STABLE AS
    'SELECT CAST(to_timestamp(NULLIF($1, ''''), korva_oracle.date_model(COALESCE($2, ''DD/MM/RRRR HH24:MI:SS''))) AS timestamp(0))';
CREATE OR REPLACE FUNCTION korva_oracle.oracle_to_date(text) RETURNS timestamp
    LANGUAGE sql STABLE AS 'SELECT korva_oracle.oracle_to_date($1, NULL)';

CREATE OR REPLACE FUNCTION korva_oracle.oracle_to_number(numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT AS 'SELECT $1';
CREATE OR REPLACE FUNCTION korva_oracle.oracle_to_number(text) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT AS 'SELECT CAST(NULLIF(trim($1), '''') AS numeric)';
CREATE OR REPLACE FUNCTION korva_oracle.oracle_to_number(text, text) RETURNS numeric
    LANGUAGE sql IMMUTABLE AS
    'SELECT CAST(NULLIF(trim(CASE WHEN $2 ~ ''[,Gg]'' THEN replace($1, '','', '''') ELSE $1 END), '''') AS numeric)';

CREATE OR REPLACE FUNCTION korva_oracle.oracle_trunc(timestamp, text) RETURNS timestamp
    LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    unit text := upper(trim(COALESCE($2, '')));
BEGIN
    IF $1 IS NULL THEN RETURN NULL; END IF;
    IF unit IN ('', 'DD', 'DDD', 'J') THEN RETURN date_trunc('day', $1); END IF;
    IF unit IN ('MM', 'MON', 'MONTH') THEN RETURN date_trunc('month', $1); END IF;
    IF unit ~ '^(S?YYYY|YYY|YY|Y|YEAR|RRRR|RR)$' THEN RETURN date_trunc('year', $1); END IF;
    IF unit IN ('HH', 'HH12', 'HH24') THEN RETURN date_trunc('hour', $1); END IF;
    IF unit = 'MI' THEN RETURN date_trunc('minute', $1); END IF;
    RAISE EXCEPTION 'ORA-01821: date format not recognized: %', $2;
END $$;
CREATE OR REPLACE FUNCTION korva_oracle.oracle_trunc(timestamp) RETURNS timestamp
    LANGUAGE sql IMMUTABLE STRICT AS 'SELECT date_trunc(''day'', $1)';
CREATE OR REPLACE FUNCTION korva_oracle.oracle_trunc(numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT AS 'SELECT trunc($1)';
CREATE OR REPLACE FUNCTION korva_oracle.oracle_trunc(numeric, numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT AS 'SELECT trunc($1, trunc($2)::integer)';

CREATE OR REPLACE FUNCTION korva_oracle.oracle_upper(text) RETURNS text
    LANGUAGE sql IMMUTABLE AS 'SELECT NULLIF(upper($1), '''')';
CREATE OR REPLACE FUNCTION korva_oracle.oracle_lower(text) RETURNS text
    LANGUAGE sql IMMUTABLE AS 'SELECT NULLIF(lower($1), '''')';

-- SUBSTR: position 0 counts as 1, a negative position counts from the end, a length below 1 gives NULL.
CREATE OR REPLACE FUNCTION korva_oracle.oracle_substr(text, numeric, numeric) RETURNS text
    LANGUAGE sql IMMUTABLE AS $$
SELECT CASE
    WHEN trunc($3) < 1 THEN NULL
    ELSE NULLIF(substr($1,
                       CASE WHEN trunc($2) = 0 THEN 1
                            WHEN trunc($2) < 0 THEN GREATEST(length($1) + trunc($2)::integer + 1, 0)
                            ELSE trunc($2)::integer END,
                       CASE WHEN trunc($2) < 0 AND length($1) + trunc($2) + 1 < 1 THEN 0
                            ELSE LEAST(trunc($3), 2147483647)::integer END), '')
END $$;
CREATE OR REPLACE FUNCTION korva_oracle.oracle_substr(text, numeric) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT AS 'SELECT korva_oracle.oracle_substr($1, $2, 2147483647)';
CREATE OR REPLACE FUNCTION korva_oracle.oracle_substr(numeric, numeric, numeric) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT AS 'SELECT korva_oracle.oracle_substr(korva_oracle.oracle_to_char($1), $2, $3)';
CREATE OR REPLACE FUNCTION korva_oracle.oracle_substr(numeric, numeric) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT AS 'SELECT korva_oracle.oracle_substr(korva_oracle.oracle_to_char($1), $2)';

-- LPAD/RPAD give exactly n characters: the text is cut when longer.
CREATE OR REPLACE FUNCTION korva_oracle.oracle_lpad(text, numeric, text) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT AS 'SELECT CASE WHEN trunc($2) < 1 THEN NULL ELSE NULLIF(lpad($1, trunc($2)::integer, $3), '''') END';
CREATE OR REPLACE FUNCTION korva_oracle.oracle_lpad(text, numeric) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT AS 'SELECT korva_oracle.oracle_lpad($1, $2, '' '')';
CREATE OR REPLACE FUNCTION korva_oracle.oracle_rpad(text, numeric, text) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT AS 'SELECT CASE WHEN trunc($2) < 1 THEN NULL ELSE NULLIF(rpad($1, trunc($2)::integer, $3), '''') END';
CREATE OR REPLACE FUNCTION korva_oracle.oracle_rpad(text, numeric) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT AS 'SELECT korva_oracle.oracle_rpad($1, $2, '' '')';

-- Date arithmetic counts in days, to the second.
CREATE OR REPLACE FUNCTION korva_oracle.oracle_date_add(timestamp, numeric) RETURNS timestamp
    LANGUAGE sql IMMUTABLE STRICT AS 'SELECT $1 + make_interval(secs => round($2 * 86400))';
CREATE OR REPLACE FUNCTION korva_oracle.oracle_date_add(numeric, numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT AS 'SELECT $1 + $2';
CREATE OR REPLACE FUNCTION korva_oracle.oracle_date_sub(timestamp, numeric) RETURNS timestamp
    LANGUAGE sql IMMUTABLE STRICT AS 'SELECT $1 - make_interval(secs => round($2 * 86400))';
CREATE OR REPLACE FUNCTION korva_oracle.oracle_date_sub(timestamp, timestamp) RETURNS double precision
    LANGUAGE sql IMMUTABLE STRICT AS 'SELECT extract(epoch FROM $1 - $2)::double precision / 86400';
CREATE OR REPLACE FUNCTION korva_oracle.oracle_date_sub(numeric, numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT AS 'SELECT $1 - $2';

-- The session's clock (its TimeZone is the workstation's) and user (set by the driver as korva.user).
CREATE OR REPLACE FUNCTION korva_oracle.oracle_sysdate() RETURNS timestamp
    LANGUAGE sql STABLE AS 'SELECT CAST(localtimestamp AS timestamp(0))';
CREATE OR REPLACE FUNCTION korva_oracle.oracle_user() RETURNS text
    LANGUAGE sql STABLE AS 'SELECT NULLIF(current_setting(''korva.user'', true), '''')';

CREATE OR REPLACE FUNCTION korva_oracle.oracle_nextval(text) RETURNS bigint
    LANGUAGE sql VOLATILE STRICT AS 'SELECT nextval($1::regclass)';
CREATE OR REPLACE FUNCTION korva_oracle.oracle_currval(text) RETURNS bigint
    LANGUAGE sql VOLATILE STRICT AS 'SELECT currval($1::regclass)';
-- Oracle compares a number with a text by reading the text as a number (an empty text is NULL); the server
-- has no such comparison, so it gets one operator per comparison and side.
CREATE OR REPLACE FUNCTION korva_oracle.oracle_number_of(text) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT AS 'SELECT CAST(NULLIF(trim($1), '''') AS numeric)';
DO $$
DECLARE
    comparison record;
BEGIN
    FOR comparison IN SELECT * FROM (VALUES ('=', 'eq'), ('<>', 'ne'), ('<', 'lt'), ('<=', 'le'), ('>', 'gt'),
                                            ('>=', 'ge')) AS c(operator, name) LOOP
        EXECUTE format('CREATE OR REPLACE FUNCTION korva_oracle.oracle_%s_number_text(numeric, text) RETURNS boolean'
                       ' LANGUAGE sql IMMUTABLE STRICT AS ''SELECT $1 %s korva_oracle.oracle_number_of($2)'' ',
                       comparison.name, comparison.operator);
        EXECUTE format('CREATE OR REPLACE FUNCTION korva_oracle.oracle_%s_text_number(text, numeric) RETURNS boolean'
                       ' LANGUAGE sql IMMUTABLE STRICT AS ''SELECT korva_oracle.oracle_number_of($1) %s $2'' ',
                       comparison.name, comparison.operator);
        IF NOT EXISTS (SELECT 1 FROM pg_operator o JOIN pg_namespace n ON n.oid = o.oprnamespace
                        WHERE n.nspname = 'korva_oracle' AND o.oprname = comparison.operator
                          AND o.oprleft = 'numeric'::regtype) THEN
            EXECUTE format('CREATE OPERATOR korva_oracle.%s (LEFTARG = numeric, RIGHTARG = text,'
                           ' FUNCTION = korva_oracle.oracle_%s_number_text)', comparison.operator, comparison.name);
            EXECUTE format('CREATE OPERATOR korva_oracle.%s (LEFTARG = text, RIGHTARG = numeric,'
                           ' FUNCTION = korva_oracle.oracle_%s_text_number)', comparison.operator, comparison.name);
        END IF;
    END LOOP;
END $$;
)sql";

} // namespace db::postgres
