// Sees every statement the database client library sends from this test
// program just before it goes: the client library's query call is replaced
// here by one that runs the observer first (never for statements the
// observer itself sends) and then the library's own.
#pragma once

#include <QByteArray>
#include <functional>

struct st_mysql;

std::function<void(st_mysql* conexao, const QByteArray& sql)>& ComandoObservado();
