// The product record's data module: every change made in the product
// register passes through the record set `Estoque` and the rules hung on its
// steps and fields here (defaults of a new product, the suggested code, the
// checks of each field and before a save, what a delete may do, the status
// texts of the current product, the price and margin rules).
//
// The register window is reached only through `IJanelaEstoque`, so the rules
// run and are tested without it.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

#include "shared/registro_editavel.h"

// What the product register window shows and tells this module.
class IJanelaEstoque {
public:
  virtual ~IJanelaEstoque() = default;
  // Status bar panels 0 (state), 1 (row kind) and 2 (notices).
  virtual void Painel(int indice, const QString& texto) = 0;
  virtual QString TextoPainel(int indice) const = 0;
  // Tabs by caption: "Dados Complementares", "Fiscal", "Restaurante",
  // "Cotação", "Comissão", "Grade", "Foto", "Tablet".
  virtual QString AbaAberta() const = 0;
  virtual void AbrirAba(const QString& aba) = 0;
  // The filter-active icon and the filter's condition ("where ...").
  virtual bool FiltroAtivo() const = 0;
  virtual QString CondicaoFiltro() const = 0;
  // The minimum filter chosen: "Abaixo do Mínimo", "Saldo = Mínimo" or empty.
  virtual QString FiltroMinimoEscolhido() const = 0;
  // The include icon (enabled and visible), the Alterar icon (enabled) and
  // the edit-confirmation flag ("0": editing asks).
  virtual bool IncluirAtivo() const = 0;
  virtual bool AlterarAtivo() const = 0;
  virtual QString ConfirmacaoAlteracao() const = 0;
  virtual bool Habilitada() const = 0;
  // The companies of the register's list, and whether the company and
  // write-off company columns are shown.
  virtual QStringList Empresas() const = 0;
  virtual bool ColunaEmpresaVisivel() const = 0;
  virtual bool ColunaEmpresaBaixaVisivel() const = 0;
  // Product count and caption.
  virtual int ContagemProdutos() const = 0;
  virtual void DefinirContagemProdutos(int n) = 0;
  virtual void Titulo(const QString& texto) = 0;
  // Focuses a control by name: "Grade.Codigo", "Grade.Descricao",
  // "Grade.CodigoFornecedor", "Grade.Minimo", "Grade", "PrecoVenda",
  // "PrecoPromocao", "PrecoCompra", "PrecoMinimo", "Detalhada", "TipoProduto",
  // "Unidade", "Natureza", "Grupo", "SubGrupo", "ImpressoraMelvora",
  // "ImpressoraMelvoraRede", "Empresa", "EmpresaBaixa", the fiscal codes.
  virtual void Focar(const QString& controle) = 0;
  // The restaurant picture and the product photo (empty: cleared).
  virtual void ColocaImagem(const QString& indice) = 0;
  virtual void MostrarFoto(const QString& arquivo) = 0;
};

class TEstoqueArquivos {
public:
  explicit TEstoqueArquivos(IJanelaEstoque* janela);

  IJanelaEstoque* Janela;
  TRegistroEditavel Estoque;

  // Loaders of the open tab and the after-save propagation, filled by the
  // quotation, commission, grid and propagation code.
  std::function<void()> MontaCotacao, MontaComissao, MontaGrade, PropagarAlteracoes;

  // Option flags read at creation.
  bool SincronizarPeso = false, SincronizarTipo = false, SincronizarUnidade = false,
       SincronizarDetalhada = false, SincronizarLocalizacao = false, SincronizarGrupo = false,
       SincronizarSubGrupo = false, SincronizarFornecedor = false, LucroIpi = false, AlterarDetalhada = false;

  // Recorded values for the after-save statements.
  std::map<QString, QString> ValoresInicio;
  QString CodigoAntigo, CodigoNovo, DescricaoAntiga, DescricaoNova, EmpresaDefault, EmpresaGravacao;
  int LarguraCodigo = 0;

  void EstoqueArquivosCreate();
  QString SugerirCodigoProduto(const QString& empresa);
  // Installed by the register while the product grid has the focus.
  bool AborteInclusao() const;
  bool GuardaInclusao = false;
  // Installed on fields: refuse typing (with the user's name).
  void ReadOnly(const QString& campo, const QString& texto);
  void AlteracaoNegada(const QString& campo, const QString& texto);
  void DataNula(const QString& campo, const QString& texto);
  void DataValida(const QString& campo, const QString& texto);
  // Whether a row passes the minimum filter.
  bool FiltroMinimo(double minimo, double saldo, const QString& empresa) const;
  // Without the price right the register installs `ReadOnly` on the price
  // and margin fields.
  void ProtegerPrecos();

  static const QStringList& CamposPreco();
  // The current product's photo file (`arquivo`) on the window, or the
  // replacement picture and a notice naming the product when the file
  // cannot be read.
  void MostrarFotoDoProduto(const QString& arquivo);

private:
  QString m_nomeUsuario() const;
  int decimais() const;
  bool recusar(const QString& texto, const QString& aba, const QString& controle);
  bool existe(const QString& sql, const std::map<QString, QVariant>& parametros) const;
  void instalarRegras();
  void regrasPreco();
  bool antesGravar();
  // The change of product `recno` logged (the hub's change log), just the
  // columns this edit changed.
  void registrarAlteracao(qint64 recno);
  void depoisGravar();
  bool antesExcluir();
  void depoisRolar();
  void tituloContagem(bool limite);
};

extern TEstoqueArquivos* EstoqueArquivos;
