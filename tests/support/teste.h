// Support for the tests: a Qt application without a display, the run's private
// database server, a program folder (and so databases) of each test's own, and
// scripted answers for the message box.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <vector>

#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/variaveis.h"

class TFormProceda;
class TVariaveis;

// The run's database server (started by the test run before any test).
EnderecoServidor ServidorDeTeste();

// The program's waits in a test (`Esperar`, set for every test program): the
// pending events handled, no time waited.
void EsperaDeTeste(int milissegundos);

// Records every message box and answers from a queue ("NAO" when empty).
class RoteiroDeTeste {
public:
  RoteiroDeTeste();
  ~RoteiroDeTeste();
  void Responder(const QString& resposta) { m_respostas.push_back(resposta); }
  // The next message whose text holds `trecho` is answered `resposta`,
  // whatever the queue holds (the messages before it take nothing of it).
  void ResponderA(const QString& trecho, const QString& resposta) { m_respostasA.push_back({trecho, resposta}); }
  const std::vector<MensagemMostrada>& Mensagens() const { return m_mensagens; }
  bool Mostrou(const QString& trecho) const;
  QString Textos() const;
  // Forgets the messages shown so far (the answers still queued stay).
  void Limpar() { m_mensagens.clear(); }
  // Runs while each message is up, before it is answered (what the program
  // holds at that moment: a timer, a window).
  std::function<void(const MensagemMostrada&)> AoMostrar;

private:
  std::deque<QString> m_respostas;
  std::vector<std::pair<QString, QString>> m_respostasA;
  std::vector<MensagemMostrada> m_mensagens;
};

// A test with a program folder of its own: its last name is unique, so the
// databases named after it belong to this test alone; they are dropped at the
// end. `Proceda` is the hub over that folder (created, not yet connected).
class TesteComBanco : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Creates the hub and opens its connections on the run's server.
  void Conectar();
  // Puts the connected hub's local database apart from the network one, as
  // on a workstation of a central server: BancoLocal(), dropped at the end.
  void BancoLocalAParte();
  QString BancoLocal() const { return m_nome + QStringLiteral("loc"); }
  // Runs a statement on a fresh connection to the given database ("" = none).
  void Sql(const QString& sql, const QString& banco = QString());
  // The first column of the first row of a query, as text.
  QString Valor(const QString& sql, const QString& banco = QString());
  // Writes a file in the program folder.
  void EscreverArquivo(const QString& nome, const QByteArray& conteudo);

  QString Pasta() const;
  QString Nome() const { return m_nome; }

  std::unique_ptr<QTemporaryDir> m_base;
  QString m_nome;
  std::unique_ptr<TVariaveis> m_variaveis;
  std::unique_ptr<TFormProceda> Proceda;
  RoteiroDeTeste Roteiro;
};
