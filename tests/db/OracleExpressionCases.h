#pragma once

// Oracle expressions with the text Oracle gives for them, run on every backend ("select <expression> from dual").
namespace oracle_cases {

struct ExpressionCase {
    const char *expression;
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
};

} // namespace oracle_cases
