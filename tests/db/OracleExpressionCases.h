/*
 * Pairs SQL expressions with the outcome a backend must reproduce: a result text or NULL in the
 * first table, an error code in the second. Both are plain data, so a test can loop over them,
 * place each expression in the select and compare what comes back. Several rows read
 * korva_pcp.item and depend on its contents: item 1 is Alcatra with a peso of 1.5, item 2 is
 * Picanha with a null peso. Changing those two items changes the expected results here.
 */
#pragma once

// Oracle expressions with the text Oracle gives for them, run on every backend ("select <expression> from dual").
namespace oracle_cases {

struct ExpressionCase {
    // An expression may bring its own from clause. It then ends in "--", which turns the appended
    // "from dual" into a comment; without that the statement would have two from clauses.
    const char *expression;
    // Compared as text, so the form counts as well as the value: 0.5 is expected as ".5". No row
    // expects an empty string, because Oracle treats it as NULL. Check for nullptr before building
    // a string from it.
    const char *expected; // nullptr: NULL
};

inline const ExpressionCase kExpressions[] = {
    // NULL and choices
    {"nvl('', 'x')", "x"},
    {"decode(null, null, 'igual', 'diferente')", "igual"},
    {"decode(2, 1, 'um', 2, 'dois')", "dois"},
    {"decode(3, 1, 'um', 'outro')", "outro"},
    {"decode(3, 1, 'um')", nullptr},
    {"decode('5', 5, 'sim', 'não')", "sim"},
    {"decode('05', 5, 'sim', 'não')", "sim"},
    {"decode(5, '05', 'sim', 'não')", "não"},
    {"nvl2(1, 'a', 'b')", "a"},
    {"nvl(peso, 0) from korva_pcp.item where id = 2 --", "0"},
    {"nvl(nome, 'x') from korva_pcp.item where id = 1 --", "Alcatra"},
    {"nvl(substr('abc', 5), 'vazio')", "vazio"},
    {"nvl(rtrim(' '), 'vazio')", "vazio"},
    {"nvl(0, 1)", "0"},
    {"nvl(id, 9) + 1 from korva_pcp.item where id = 1 --", "2"},
    {"decode(nome, 'Alcatra', 'A', 'Picanha', 'P', '?') from korva_pcp.item where id = 2 --", "P"},
    {"decode(peso, 'KG', 1, 0) from korva_pcp.item where id = 2 --", "0"},
    {"decode(substr('abc', 5), 'KG', 1, 'LT', 2)", nullptr},
    {"decode(lower('KG'), 'KG', 1, 'kg', 2, 0)", "2"},
    // numbers as text
    {"to_char(5, '09')", " 05"},
    {"to_char(-3, '99')", " -3"},
    {"to_char(123, '99')", "###"},
    {"to_char(0, '999')", "   0"},
    {"to_char('0', 'FM0000000000')", "0000000000"},
    {"to_char(1234.5, 'FM9G990D00')", "1,234.50"},
    {"to_char(1.5, 'FM9.99')", "1.5"},
    {"to_char(0.5)", ".5"},
    {"to_number(' 12.50 ')", "12.5"},
    {"to_number('1,234.5', '9G999D9')", "1234.5"},
    {"trunc(-2.7)", "-2"},
    {"trunc(2.789, 2)", "2.78"},
    {"7 / 2", "3.5"},
    {"greatest(1, 5, 3)", "5"},
    // dates
    {"to_date('5/3/2024 14:07', 'DD/MM/YYYY HH24:MI')", "2024-03-05 14:07:00"},
    {"to_date('05-03-2024', 'DD/MM/YYYY')", "2024-03-05 00:00:00"},
    {"to_date('05/03/24', 'DD/MM/RR')", "2024-03-05 00:00:00"},
    {"to_char(to_date('05/03/2024 14:07', 'DD/MM/YYYY HH24:MI'), 'DD/MM/YYYY HH:MI PM')", "05/03/2024 02:07 PM"},
    {"trunc(to_date('05/03/2024 14:07', 'DD/MM/YYYY HH24:MI'))", "2024-03-05 00:00:00"},
    {"trunc(to_date('05/03/2024', 'DD/MM/YYYY'), 'MM')", "2024-03-01 00:00:00"},
    {"to_date('28/02/2024', 'DD/MM/YYYY') + 1", "2024-02-29 00:00:00"},
    {"to_date('01/03/2024', 'DD/MM/YYYY') - to_date('28/02/2024 12:00', 'DD/MM/YYYY HH24:MI')", "1.5"},
    // text
    {"upper('ação')", "AÇÃO"},
    {"lower('ÁGUA')", "água"},
    {"substr('abcdef', 0, 2)", "ab"},
    {"substr('abcdef', -3)", "def"},
    {"substr('abc', 2, 0)", nullptr},
    {"substr('abc', 5)", nullptr},
    {"substr(12345, 2, 3)", "234"},
    {"lpad('7', 3, '0')", "007"},
    {"rpad('abcdef', 3)", "abc"},
    {"'a' || null || 1.5 || 0.5", "a1.5.5"},
    {"null || ''", nullptr},
    {"'a' || null || 'b'", "ab"},
    {"null || null", nullptr},
    {"upper('ç')", "Ç"},
    {"substr('abc', 0, 2)", "ab"},
    {"nvl(null, 5)", "5"},
    {"'sysdate /* korva_pcp.x */' || \"c\" from (select 'user' \"c\" from dual) --", "sysdate /* korva_pcp.x */user"},
    // decimal arithmetic: NUMBER keeps decimals exactly, so sums and differences compare as written
    {"0.1 + 0.2", "0.3"},
    {"10.581 - 2", "8.581"},
    {"527.7 + 0.1", "527.8"},
    {"case when 0.1 + 0.2 = 0.3 then 'igual' else 'diferente' end", "igual"},
    {"case when (10.581 - 10.58) + (2 - 2.001) <> 0 then 'divergente' else 'igual' end", "igual"},
    {"decode(0.1 + 0.2, 0.3, 'igual', 'diferente')", "igual"},
    {"sum(p) from (select 0.1 p from dual union all select 0.2 from dual union all select 527.5 from dual) --",
     "527.8"},
    {"case when sum(p) = 0.3 then 'igual' else 'diferente' end from (select 0.1 p from dual union all select 0.2 "
     "from dual) --",
     "igual"},
    {"sum(p) from (select 10.581 p from dual union all select -10.58 from dual) --", "0.001"},
    {"sum(p) - 0.3 from (select 0.1 p from dual union all select 0.2 from dual) --", "0"},
    {"avg(p) from (select 0.1 p from dual union all select 0.2 from dual) --", "0.15"},
    {"sum(p) from (select 1 p from dual union all select 2 from dual) --", "3"},
    {"sum(p) from (select 1 p from dual where 1 = 0) --", nullptr},
    {"nvl(peso, 0) * 3 from korva_pcp.item where id = 1 --", "4.5"},
    // implicit conversions: a text meeting a number becomes a number
    {"case when '10' = 10 then 'sim' else 'não' end", "sim"},
    {"case when '010' = 10 then 'sim' else 'não' end", "sim"},
    {"case when '5' < 10 then 'sim' else 'não' end", "sim"},
    {"case when 10 > '9' then 'sim' else 'não' end", "sim"},
    {"case when '10' = 5 + 5 then 'sim' else 'não' end", "sim"},
    {"case when 10 in ('10', '11') then 'sim' else 'não' end", "sim"},
    {"case when '10' in (9, 10) then 'sim' else 'não' end", "sim"},
    {"case when id = '1' then 'sim' else 'não' end from korva_pcp.item where id = 1 --", "sim"},
    {"'10' + 1", "11"},
    {"'1.5' * 2", "3"},
    {"7 - ' 2 '", "5"},
    {"(10.581 - 10.58) + (2 - 2.001) - 0.1 * 3 + 0.3", "0"},
    // a date meets a text in the session's date format, which is the stored form
    {"case when to_date('05/03/2024', 'DD/MM/YYYY') = '2024-03-05 00:00:00' then 'sim' else 'não' end", "sim"},
    {"case when to_date('05/03/2024', 'DD/MM/YYYY') < '2024-03-06' then 'sim' else 'não' end", "sim"},
};

// Expressions Oracle refuses, with the code of its error; every backend raises the same.
struct FailingCase {
    const char *expression;
    // ORA-01722 is a text that cannot be read as a number, ORA-01476 a division by zero.
    const char *code;
};

// The failure may depend on how far evaluation gets: in 2 in ('1', 'um') the first element
// converts but does not match, so 'um' is reached and refused. The zero divisor appears both as a
// literal and as the result of 2 - 2.
inline const FailingCase kFailing[] = {
    {"to_number('12a')", "ORA-01722"},
    {"decode('x', 1, 'um')", "ORA-01722"},
    {"'abc' + 1", "ORA-01722"},
    {"case when 'abc' = 1 then 1 end", "ORA-01722"},
    {"case when 2 in ('1', 'um') then 1 end", "ORA-01722"},
    {"1 / 0", "ORA-01476"},
    {"1 / (2 - 2)", "ORA-01476"},
    {"nvl(peso, 0) / 0 from korva_pcp.item where id = 2 --", "ORA-01476"},
};

} // namespace oracle_cases
