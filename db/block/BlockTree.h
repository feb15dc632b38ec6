#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>
#include <variant>
#include <vector>

namespace db::block {

// A value of the block handed to a SQL fragment through a parameter.
struct Reference {
    enum class Kind { BlockParameter, Variable, RecordField, RowCount };
    Kind kind = Kind::BlockParameter;
    QString parameter; // name of the parameter in the fragment's SQL, without the colon
    int slot = -1;     // variable or loop record
    QString field;     // lower-case column of a loop record
};

// Oracle SQL taken from the block, its variables, record fields and SQL%ROWCOUNT turned into parameters.
struct SqlFragment {
    QString sql;
    QVector<Reference> references;
};

// Values computed in one go. An item that is a bare reference keeps its value as it is (a date stays a
// date); the others are columns of a single SELECT.
struct ValueList {
    struct Item {
        std::optional<Reference> direct;
        int column = -1;
    };
    QVector<Item> items;
    std::optional<SqlFragment> select;
};

struct Node;
using NodeList = std::vector<Node>;

struct CallNode {
    QString procedure; // lower-case dotted name
    ValueList arguments;
};

struct SqlNode {
    SqlFragment statement;
};

struct TransactionNode {
    bool commit = true;
};

struct AssignNode {
    int slot = -1;
    ValueList value;
};

struct Branch {
    SqlFragment condition; // a SELECT giving 1 when the branch is taken
    NodeList body;
};

struct IfNode {
    std::vector<Branch> branches;
    NodeList otherwise;
};

struct ForNode {
    int recordSlot = -1;
    SqlFragment query;
    NodeList body;
};

struct Declaration {
    int slot = -1;
    std::optional<ValueList> initialValue;
};

struct BlockNode {
    std::vector<Declaration> declarations;
    NodeList body;
};

struct Node {
    std::variant<CallNode, SqlNode, TransactionNode, AssignNode, IfNode, ForNode, BlockNode> content;
};

// A parsed anonymous block.
struct BlockTree {
    BlockNode root;
    QStringList parameterNames;
    int variableCount = 0;
    int recordCount = 0;
};

} // namespace db::block
