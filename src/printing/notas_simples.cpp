/*
 * Builds the page layout of a simple sale note in code, in one A5 and one A4 size. The print entry
 * reaches `PrepararPaginas`, which first lets `montar` turn the form's texts and item rows into
 * title, page header, detail and summary bands, then leaves the paging to the base class. The
 * texts are read at that moment, so whatever the caller sets before a preparation is what gets
 * printed.
 */
#include "printing/notas_simples.h"

namespace {

// A field has either a fixed `texto` or, in the detail band, the name of a data column in `campo`.
// The height is always 16 here; the logo and the memo set their own after the call.
TCampoRelatorio campoNotaSimples(TipoCampoRelatorio tipo, const char* nome, int left, int top, int width,
                                 const QString& texto, const QString& campo = QString(), bool negrito = false,
                                 Qt::Alignment alinhamento = Qt::AlignLeft) {
  TCampoRelatorio c;
  c.Tipo = tipo;
  c.Nome = QString::fromLatin1(nome);
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = 16;
  c.Texto = texto;
  c.Campo = campo;
  c.Negrito = negrito;
  c.Alinhamento = alinhamento;
  return c;
}

}  // namespace

// The paper set here is only a start: the shared print entry replaces it with the current
// printer's paper when it can read both sizes. The widths in `montar` follow `m_a5` alone, not the
// paper.
TNotaSimplesVenda::TNotaSimplesVenda(bool a5, QWidget* parent) : TRelatorioLayout(parent), m_a5(a5) {
  setObjectName(a5 ? QStringLiteral("NSimplesA5") : QStringLiteral("CaixaSimplesA4"));
  TamanhoPapel = QPageSize(a5 ? QPageSize::A5 : QPageSize::A4);
}

// `montar` must run first, because it fills the `Layout` and `Dados` that the base class pages.
int TNotaSimplesVenda::PrepararPaginas(QPainter& pintor) {
  montar();
  return TRelatorioLayout::PrepararPaginas(pintor);
}

void TNotaSimplesVenda::montar() {
  using T = TipoCampoRelatorio;
  const int w = m_a5 ? 480 : 718;
  const Qt::Alignment direita = Qt::AlignRight;
  // Starting from an empty layout keeps a second preparation from inheriting anything of the
  // first.
  Layout = TLayoutRelatorio{};
  Layout.Nome = objectName();
  Layout.MargemEsquerda = Layout.MargemDireita = m_a5 ? 30 : 38;
  Layout.Tamanho = m_a5 ? 8 : 10;
  TBandaRelatorio titulo;
  titulo.Tipo = TipoBandaRelatorio::Titulo;
  titulo.Altura = 126;
  // With a logo, 100 wide, the company block starts at 110, which leaves 718 - 110 = 608 on A4;
  // without one it takes the full width.
  const int texto = Imagem.isEmpty() ? 0 : 110;
  if (!Imagem.isEmpty()) {
    TCampoRelatorio logo = campoNotaSimples(T::Imagem, "Imagem", 0, 0, 100, QString());
    logo.Imagem = Imagem;
    logo.Height = 56;
    titulo.Campos.push_back(logo);
  }
  titulo.Campos.push_back(campoNotaSimples(T::Rotulo, "EmpresaVenda", texto, 0, w - texto, EmpresaVenda, {}, true));
  // Applies to the company name just added, so it must stay right after that `push_back`.
  titulo.Campos.back().Tamanho = m_a5 ? 11 : 14;
  titulo.Campos.push_back(campoNotaSimples(T::Rotulo, "QrDados", texto, 20, w - texto, QrDados));
  titulo.Campos.push_back(campoNotaSimples(T::Rotulo, "QrMensagem", texto, 38, w - texto, QrMensagem));
  titulo.Campos.push_back(campoNotaSimples(T::Rotulo, "QrTipoNota", 0, 62, w / 2, QrTipoNota, {}, true));
  titulo.Campos.push_back(campoNotaSimples(T::Rotulo, "QrNumero", w / 2, 62, w / 4, QStringLiteral("Nº ") + QrNumero));
  titulo.Campos.push_back(campoNotaSimples(T::Rotulo, "DataVenda", w * 3 / 4, 62, w / 4, DataVenda, {}, false, direita));
  titulo.Campos.push_back(
      campoNotaSimples(T::Rotulo, "Fantasia", 0, 84, w * 2 / 3, QStringLiteral("Cliente: ") + Fantasia));
  titulo.Campos.push_back(campoNotaSimples(T::Rotulo, "CpfCnpj", w * 2 / 3, 84, w / 3, CpfCnpj, {}, false, direita));
  titulo.Campos.push_back(
      campoNotaSimples(T::Rotulo, "QrNomeVendedor", 0, 104, w * 2 / 3, QStringLiteral("Vendedor: ") + QrNomeVendedor));
  TBandaRelatorio cabecalho;
  cabecalho.Tipo = TipoBandaRelatorio::CabecalhoPagina;
  cabecalho.Altura = 20;
  // Columns: code, description, quantity, unit, price, discount, total.
  const int col[] = {0, w * 12 / 100, w * 55 / 100, w * 64 / 100, w * 70 / 100, w * 80 / 100, w * 89 / 100, w};
  // These three arrays and `col` go by the same index, and the names in `campos` must match the
  // column names given to the data table at the end. `col` has eight edges so that the seventh
  // column can read `col[c + 1]`. On A4 the description runs from 86 to 394 and is 304 wide after
  // the gap of 4.
  const char* const titulos[] = {"Código", "Descrição", "Qtde", "Un", "Preço", "Desc.", "Total"};
  const char* const campos[] = {"CODIGO", "DESCRICAO", "QTDE", "UNIDADE", "PRECOVENDA", "VLDESCONTO", "TOTAL"};
  const char* const nomes[] = {"QrCodigo", "QrDescricao", "QrQtde", "QrUnidade", "QrPrecoVenda", "QrDesconto", "QrTotal"};
  TBandaRelatorio detalhe;
  detalhe.Tipo = TipoBandaRelatorio::Detalhe;
  detalhe.Altura = 17;
  for (int c = 0; c < 7; ++c) {
    // Quantity, price, discount and total align right; code, description and unit align left.
    const Qt::Alignment a = c == 2 || c >= 4 ? direita : Qt::AlignLeft;
    cabecalho.Campos.push_back(
        campoNotaSimples(T::Rotulo, "", col[c], 0, col[c + 1] - col[c] - 4, QString::fromUtf8(titulos[c]), {}, true, a));
    detalhe.Campos.push_back(campoNotaSimples(T::Texto, nomes[c], col[c], 0, col[c + 1] - col[c] - 4, {},
                                              QString::fromLatin1(campos[c]), false, a));
  }
  TBandaRelatorio rodape;
  rodape.Tipo = TipoBandaRelatorio::Sumario;
  rodape.Nome = QStringLiteral("Rodape");
  // Only line breaks in the text are counted. A memo with two breaks has 3 lines, so it is 20 * 3
  // + 20 = 80 high and the band 160; an empty memo still gets one line, 40 and 120.
  const int linhasMemo = int(QrMemo1.count(QLatin1Char('\n'))) + 1;
  const int alturaMemo = 20 * linhasMemo + 20;
  rodape.Altura = alturaMemo + 80;
  rodape.Campos.push_back(
      campoNotaSimples(T::Rotulo, "LbQtdeItens", 0, 4, w / 3, QStringLiteral("Qtde Itens: ") + QtdeItens));
  rodape.Campos.push_back(campoNotaSimples(T::Rotulo, "LbTotalNota", w / 2, 4, w / 4, QStringLiteral("Total R$ :")));
  rodape.Campos.push_back(campoNotaSimples(T::Rotulo, "Soma", w * 3 / 4, 4, w / 4, Soma, {}, false, direita));
  // Positions are fixed, so a hidden discount leaves its row blank and the net amount stays at 40.
  // The weight shares that row on the left, clear of the discount at half width.
  if (DescontoVisivel) {
    rodape.Campos.push_back(
        campoNotaSimples(T::Rotulo, "LbOutrosDescontos", w / 2, 22, w / 4, QStringLiteral("Outros Desc. R$ :")));
    rodape.Campos.push_back(campoNotaSimples(T::Rotulo, "Desconto", w * 3 / 4, 22, w / 4, Desconto, {}, false, direita));
  }
  rodape.Campos.push_back(campoNotaSimples(T::Rotulo, "LbTotalPagar", w / 2, 40, w / 4, QStringLiteral("Total a Pagar R$ :"),
                                           {}, true));
  rodape.Campos.push_back(campoNotaSimples(T::Rotulo, "Liquido", w * 3 / 4, 40, w / 4, Liquido, {}, true, direita));
  if (PesoVisivel) {
    rodape.Campos.push_back(campoNotaSimples(T::Rotulo, "LbPeso", 0, 22, 60, QStringLiteral("Peso:")));
    rodape.Campos.push_back(campoNotaSimples(T::Rotulo, "QrPEso", 60, 22, w / 3 - 60, QrPEso));
  }
  TCampoRelatorio memo = campoNotaSimples(T::Memo, "QrMemo1", 0, 64, w, QrMemo1);
  memo.Height = alturaMemo;
  rodape.Campos.push_back(memo);
  Layout.Bandas = {titulo, cabecalho, detalhe, rodape};
  // Each row of `Itens` is read by position, so its values must come in the order of these names.
  // The form owns the table and `Dados` only points to it; replacing the table frees the previous
  // one, hence `Dados` is set again straight after.
  m_linhas = std::make_unique<TDadosTabelaRelatorio>(
      QStringList{QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"), QStringLiteral("QTDE"), QStringLiteral("UNIDADE"),
                  QStringLiteral("PRECOVENDA"), QStringLiteral("VLDESCONTO"), QStringLiteral("TOTAL")},
      Itens);
  Dados = m_linhas.get();
}
