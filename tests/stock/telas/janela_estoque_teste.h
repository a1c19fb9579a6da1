// A product register window for the tests: it answers what the data module
// asks and records what it was told.
#pragma once

#include <QStringList>
#include <map>

#include "stock/telas/estoque_arquivos.h"

// Stands in for the register window behind IJanelaEstoque, with no widgets. Queries return public
// fields that a test sets beforehand, while commands store their argument in a field or append it
// to a list, so calls can be checked in order. Some state runs both ways: an opened tab or a new
// count is what the next query reports. Nothing is cleared between calls, so a reused object keeps
// its earlier entries.
class JanelaEstoqueTeste : public IJanelaEstoque {
public:
  std::map<int, QString> Paineis;
  QString Aba = QStringLiteral("Dados Complementares");
  QStringList Abas, Focos, Titulos, Imagens, Fotos;
  bool Filtro = false, Incluir = true, Alterar = false, Ativa = true, ColunaEmpresa = true, ColunaBaixa = true;
  QString Condicao, Minimo, Confirmacao = QStringLiteral("1");
  QStringList ListaEmpresas = {QStringLiteral("LOJA"), QStringLiteral("FILIAL")};
  int Contagem = 0;

  void Painel(int i, const QString& t) override { Paineis[i] = t; }
  // Uses find because operator[] would insert an entry and cannot be called in a const method; a
  // panel not yet written reads as an empty string.
  QString TextoPainel(int i) const override {
    const auto it = Paineis.find(i);
    return it == Paineis.end() ? QString() : it->second;
  }
  QString AbaAberta() const override { return Aba; }
  // The starting tab is not in Abas, which holds just the tabs opened by a call, repeats included.
  void AbrirAba(const QString& aba) override {
    Aba = aba;
    Abas << aba;
  }
  bool FiltroAtivo() const override { return Filtro; }
  QString CondicaoFiltro() const override { return Condicao; }
  QString FiltroMinimoEscolhido() const override { return Minimo; }
  bool IncluirAtivo() const override { return Incluir; }
  bool AlterarAtivo() const override { return Alterar; }
  QString ConfirmacaoAlteracao() const override { return Confirmacao; }
  bool Habilitada() const override { return Ativa; }
  QStringList Empresas() const override { return ListaEmpresas; }
  bool ColunaEmpresaVisivel() const override { return ColunaEmpresa; }
  bool ColunaEmpresaBaixaVisivel() const override { return ColunaBaixa; }
  int ContagemProdutos() const override { return Contagem; }
  void DefinirContagemProdutos(int n) override { Contagem = n; }
  void Titulo(const QString& t) override { Titulos << t; }
  void Focar(const QString& c) override { Focos << c; }
  void ColocaImagem(const QString& i) override { Imagens << i; }
  void MostrarFoto(const QString& f) override { Fotos << f; }
};
