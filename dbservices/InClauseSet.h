#pragma once

#include <QVariant>

// The staging table KORVA.CLAUSULA_IN lets a statement filter on a variable set of values written under a
// numeric key of the same session.
namespace korva {

// Empties the set of the key.
void ApagaClausulaIn(int chave);
// Adds one value to the set: numbers go to NUMERO, dates to DATA, texts to CARACTER; any other value type
// fails with "Tipo de dado inválido!" before anything is written.
void InsereClausulaIn(int chave, const QVariant &dados);

} // namespace korva
