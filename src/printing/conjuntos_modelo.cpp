/*
 * Owns the queries and data sets of one template run, while a shared registry holds plain pointers
 * to them by name.
 */
#include "printing/conjuntos_modelo.h"

#include "platform/banco.h"
#include "printing/dados/dados_consulta_relatorio.h"
#include "printing/pre_imprime.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

TConjuntosModelo::~TConjuntosModelo() {
  // The registry is emptied before the members are destroyed, so it never points at freed data.
  // `m_dados`, declared last, then goes before the queries it reads.
  ConjuntosModeloRelatorio().clear();
  ConjuntoModeloRelatorio() = nullptr;
}

void TConjuntosModelo::Abrir(const QString& nome, const QString& sql) {
  auto& c = m_consultas.emplace_back(std::make_unique<TConsulta>(&m_rede));
  c->SetSQL(sql);
  try {
    c->Open();
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    // Destroys the query that `c` refers to, so nothing may use `c` afterwards.
    m_consultas.pop_back();
    return;
  }
  Entregar(nome, std::make_unique<TDadosConsultaRelatorio>(*c));
}

void TConjuntosModelo::Entregar(const QString& nome, std::unique_ptr<TDadosRelatorio> dados) {
  ConjuntosModeloRelatorio().insert(nome, dados.get());
  m_dados.push_back(std::move(dados));
}
