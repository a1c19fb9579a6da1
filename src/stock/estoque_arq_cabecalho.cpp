// Whether a movement document header may be inserted, edited or deleted,
// what typing into its date, text and read-only fields does, and what
// deleting a whole document removes.
#include "platform/aplicacao.h"

#include "schema/carga_configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/variaveis.h"
#include "stock/dados/rotinas_movimento.h"
#include "stock/estoque_arq.h"
#include "stock/regras/campos_cabecalho.h"
#include "stock/regras/itens_movimento.h"

namespace {
using AtalhosHub::hub;
using AtalhosHub::apelido;
const QString kIncorreta = QStringLiteral("Operação Incorreta !!!");
// The text stops at an open bracket on purpose: VendaBeforeEdit appends the document number, the
// closing bracket and the name of the module.
const QString kPagamentos = QStringLiteral(
    " não é possível alterar uma Nota que já tenha pagamentos associados a ela, para tal é necessário excluir todos os "
    "pagamentos referentes a [");

void aviso(const QString& texto, const QString& titulo = QStringLiteral("Atenção")) {
  MostrarMensagem(texto, titulo, QStringLiteral("OK"), 0, CorMensagem::Vermelho);
}

// Packs the configured colour with blue in the high byte and red in the low one, the reverse of
// the usual RGB order. Red 255, green 128, blue 0 gives 128 * 256 + 255 = 33023. Without Variaveis
// there is no colour to read, so plain red is returned.
int corSolida() {
  if (!Variaveis) return CorMensagem::Vermelho;
  const QColor c = Variaveis->CorSolida.Color;
  return (c.blue() << 16) | (c.green() << 8) | c.red();
}
}  // namespace

// --- inserting and editing ------------------------------------------------

bool TEstoqueArq::AntesIncluir(bool item) {
  // A hidden insert button refuses without a message; the invoice rule below does tell the user
  // why.
  if (!Form.IncluirVisivel()) return false;
  // The invoice rule applies to items alone, so a new header passes here whatever Nf holds. A
  // blank or all-space Nf counts as no invoice.
  if (item && Form.ExcluirNosItens() && !Venda.Nf.trimmed().isEmpty() &&
      NaFamilia(Venda.Tipo, FamiliaTipo::SemItemComNota)) {
    recusar(QStringLiteral(" não é possível incluir um ítem no movimento com nota fiscal associada !!!"));
    Form.FocarItens();
    return false;
  }
  return true;
}

// True when the list is empty while the insert button is both enabled and visible; if one of the
// three fails, the answer is false.
bool TEstoqueArq::AborteInclusao(bool listaVazia) {
  return listaVazia && Form.IncluirHabilitado() && Form.IncluirVisivel();
}

// Runs the refusals in a fixed order and takes the snapshots of the old values last, so a refused
// edit leaves VendedorAntesEdicao and TotalAnterior as they were.
bool TEstoqueArq::VendaBeforeEdit() {
  const QString coluna = Form.ColunaDocumento().toUpper();
  // Worked out once because it opens the PLACA column at both later gates, the missing change
  // right and the existing payments. It does not help against the converted return, which is
  // tested first and has no exception.
  const bool objetoComDireito =
      coluna == QStringLiteral("PLACA") && hub().TemDireito(QStringLiteral("movimentoobjetoaltera"));
  // 1. A consignment return already converted into a sale.
  if (legenda() == QStringLiteral("Devolução Venda Consignada") && Venda.Placa.contains(QStringLiteral("VN"))) {
    recusar(QStringLiteral(" não é possível alterar uma devolução que já foi convertida !!!"));
    Form.FocarDocumentos();
    return false;
  }
  // 2. The change right, or the few columns open without it.
  if (!Form.PodeAlterar()) {
    // With a fiscal printer configured, the invoice number and the operation nature stay open to a
    // user who lacks the change right.
    const bool fiscal = (coluna == QStringLiteral("NF") || coluna == QStringLiteral("NATUREZA")) &&
                        !ImpressoraFiscal.trimmed().isEmpty();
    // One of the four exceptions is enough to go on, but the payment check that follows still
    // applies.
    if (!(objetoComDireito || fiscal || Form.CancelamentoLiberado() || Form.CupomSomenteLeitura()))
      return recusar(QStringLiteral(" você não tem direito a Alterar esse Lançamento !!!"));
  }
  // 3. A document with payments.
  if (!RecPag.isEmpty() && !hub().TemDireito(QStringLiteral("VendaMudaVendaPaga"))) {
    // The memo of a sale may be edited despite payments, provided it has the focus and the user
    // holds the free-change right. The focus matters because the column name alone does not tell
    // that the memo is being edited.
    const bool observacao = legenda() == QStringLiteral("Venda") && Form.MemoVendaComFoco() &&
                            hub().TemDireito(QStringLiteral("vendaalteralivre"));
    if (!(objetoComDireito || observacao))
      return recusar(kPagamentos + Venda.Numero + QStringLiteral("] no Módulo Financeiro."));
  }
  // 4, 5.
  if (!Inserindo) VendedorAntesEdicao = Venda.Vendedor;
  // Unlike the seller, the total is captured on insertions as well.
  TotalAnterior = Venda.Total;
  return true;
}

void TEstoqueArq::VendaCalcFields() {
  // Both fields are cleared before the early return, so a document of another table, or one not
  // yet saved (Recno 0), does not show the service and mileage of the document displayed before
  // it.
  TipoServico.clear();
  Km.clear();
  if (Form.TabelaMovimento() != QStringLiteral("os") || Venda.Recno <= 0) return;
  try {
    // The pair is assigned after the query has returned, so an exception leaves both fields
    // cleared rather than half filled.
    std::tie(TipoServico, Km) = TItensDados(hub().VarnelRede).ServicoDaOs(Venda.Recno);
  } catch (const ErroBanco&) {
    // Calculated fields stay empty.
  }
}

// --- field texts ----------------------------------------------------------

bool TEstoqueArq::ReadOnly() {
  // Warns and then refuses unconditionally; the typed text is not even received here.
  aviso(apelido() + QStringLiteral(" os Campos em Cinza não podem ser Alterados !!!"));
  return false;
}

bool TEstoqueArq::AlteraLivre(const QString& texto) {
  // The caption decides, not a user right: under "Venda" the text is refused and Observacao keeps
  // its value, under other captions the text is stored exactly as typed.
  if (legenda() == QStringLiteral("Venda")) {
    aviso(QStringLiteral("você não tem direito a alterar esse campo !!!"));
    return false;
  }
  Venda.Observacao = texto;
  return true;
}

bool TEstoqueArq::DataValida(const QString& texto) {
  // All three permissions must be missing for the refusal, so a document being inserted accepts a
  // date even from a user without the change right.
  if (!Form.PodeAlterar() && !Form.PodeMudarAntigo() && !Inserindo) {
    aviso(apelido() + QStringLiteral(" Você não tem Direito a Alterar esta Tabela, operação Abortada !!!"), kIncorreta);
    Form.CancelarClick();
    return false;
  }
  const DataLida lida = LerDataValida(texto);
  // Everything but a valid reading is refused here, while DataNula refuses just the reading marked
  // invalid. Use this one for a date that must be present.
  if (lida.Estado != LeituraData::Valida) {
    aviso(QStringLiteral("Data Invalida !!!"));
    // The old date is not kept after a bad entry: the field becomes a null date, so code that
    // reads Venda.Data afterwards has to cope with one.
    Venda.Data = QDate();
    return false;
  }
  Venda.Data = lida.Data;
  return true;
}

// For dates that may be left out. The result goes to the field the caller passes by reference, so
// one routine serves several date columns.
bool TEstoqueArq::DataNula(const QString& texto, QDate& campo) {
  const DataLida lida = LerDataNula(texto);
  // Assigned before the state is tested, so even a refused text replaces the previous value of the
  // field.
  campo = lida.Data;
  if (lida.Estado == LeituraData::Invalida) {
    aviso(QStringLiteral("Data Invalida !!!"));
    return false;
  }
  return true;
}

bool TEstoqueArq::DataHoraNula(const QString& texto, QDateTime& campo) {
  const DataHoraLida lida = LerDataHoraNula(texto);
  // As in DataNula, the field is overwritten before the test and does not return to its earlier
  // value on a refusal.
  campo = lida.DataHora;
  if (lida.Estado == LeituraData::Invalida) {
    aviso(QStringLiteral("Data Hora Invalida !!!"));
    return false;
  }
  return true;
}

bool TEstoqueArq::Maiusculas(const QString& campo, const QString& texto, QString& destino) {
  // The customer has to wait for the company when the company column is shown and still blank.
  // Consignment returns are exempt, and the column name is compared in upper case, so "Cliente"
  // and "CLIENTE" behave alike.
  if (legenda() != QStringLiteral("Devolução Venda Consignada") && campo.toUpper() == QStringLiteral("CLIENTE") &&
      Form.ColunaVisivel(QStringLiteral("EMPRESA")) && Venda.Empresa.trimmed().isEmpty()) {
    recusar(QStringLiteral(" defina primeiro a Empresa !!!"));
    return false;
  }
  // Reached after the company check, so a refusal leaves destino untouched.
  destino = TextoLimpo(texto);
  return true;
}

void TEstoqueArq::RecPagDataPagamentoSetText(const QString& texto, PagamentoParcela& parcela) {
  DataPagamentoDigitada(texto, parcela);
}

// --- deleting -------------------------------------------------------------

bool TEstoqueArq::ExisteExpedicao(const QString& empresa, const QString& numero) {
  // Numbers without the EX prefix are answered without a query. A return of true means that the
  // deletion must stop and that the user has already been told why.
  if (!numero.startsWith(QStringLiteral("EX"))) return false;
  try {
    if (!TItensDados(hub().VarnelRede).VendaExiste(empresa, numero)) return false;
  } catch (const ErroBanco& e) {
    // A failed query counts as an existing expedition: when the answer is unknown, the caller must
    // not go on deleting.
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return true;
  }
  recusar(QStringLiteral(", não é possível excluir ou cancelar pois já existe a expedição de Número [") + numero +
          QStringLiteral("], será necessário primeiro excluir esta Expedição !!!"));
  Form.FocarDocumentos();
  return true;
}

// Does the whole deletion and not just the checks before it: refusals, confirmation, supervisor
// release, one database write, then logs and the reset of the screen state. False means the
// document is still there; an unsaved one (Recno 0) is refused silently.
bool TEstoqueArq::VendaBeforeDelete() {
  if (Venda.Recno <= 0) return false;
  const auto recusa = [this](const QString& texto) {
    recusar(texto);
    Form.FocarDocumentos();
    return false;
  };
  // 1, 2.
  if (Form.HistoricoVisivel()) {
    aviso(QStringLiteral("Não é Permitido Excluir Histórico !!!"), kIncorreta);
    Form.FocarDocumentos();
    return false;
  }
  if (!Form.ExcluirUsavel()) return recusa(QStringLiteral(", você não tem direito a Excluir !!!"));
  // Both are declared outside the try because the question and the write further down still need
  // them.
  QList<TItemMovimento> linhas;
  bool fichaTecnica = false;
  try {
    TItensDados consulta(hub().VarnelRede);
    // 3.
    if (Venda.Tipo != QStringLiteral("E") && ExisteExpedicao(Venda.Empresa, Venda.Placa)) return false;
    // 4.
    if (Venda.Tipo == QStringLiteral("1") || Venda.Tipo == QStringLiteral("6") || Venda.Tipo == QStringLiteral("D")) {
      // The value of the digits counts, not the presence of text: an Nf whose digits amount to
      // zero does not block the deletion.
      if (DigitosComoInteiro(Venda.Nf) > 0)
        return recusa(QStringLiteral(", esta venda já tem número de nota fiscal e não deve ser excluída e sim cancelada !!!"));
      if (Venda.Placa.startsWith(QStringLiteral("EX")) && consulta.VendaExiste(Venda.Empresa, Venda.Placa))
        return recusa(QStringLiteral(", não é possível excluir esta Venda pois existe a expedição de Número [") +
                      Venda.Placa + QStringLiteral("], será necessário primeiro excluir esta Expedição !!!"));
      // Looks for another movement whose Placa names this document. The number must be filled, or
      // the search would run with an empty key.
      if (Venda.Tipo == QStringLiteral("1") && !Venda.Numero.isEmpty()) {
        const QString outro = consulta.VendaComPlaca(Venda.Numero);
        if (!outro.isEmpty())
          return recusa(QStringLiteral(", não é possível excluir esta Venda pois existe uma Movimentação associada de Número [") +
                        outro + QStringLiteral("], será necessário primeiro excluir este movimento !!!"));
      }
    } else if (Venda.Tipo == QStringLiteral("A")) {
      // Every return named in the recipient field counts, not only a single one.
      for (const QString& devolucao : NumerosEntreColchetes(Venda.Destinatario))
        if (consulta.VendaExiste(Venda.Empresa, devolucao))
          return recusa(QStringLiteral(", não é possível excluir esta Venda pois existe uma devolução de consignação [") +
                        devolucao + QStringLiteral("] verifique !!!"));
    }
    // The lines are read before the question, since its wording depends on them, and this same
    // list drives the removal loop.
    linhas = consulta.Listar(tabelaItens(), Venda.Empresa, Venda.Numero);
    // The short circuit spares the query for other types and for documents without lines. The
    // result is worked out once and handed to removerLinha for each line.
    fichaTecnica = (Venda.Tipo == QStringLiteral("1") || Venda.Tipo == QStringLiteral("6")) && !linhas.isEmpty() &&
                   consulta.TemFichaTecnica();
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  // 5. Confirmation.
  QString lista;
  // Lists the installments for the question. A setting for decimals that is not a number reads as
  // 0, and max keeps a negative one from reaching the formatter.
  for (const TParcelaMovimento& p : RecPag)
    lista += QStringLiteral(" ( Documento:") + p.Documento + QStringLiteral(" Valor: ") +
             RotinasNumero::TextoAgrupado(p.ValorPrevisto, std::max(0, hub().Decimais.Text.toInt()), 15).trimmed() +
             QStringLiteral(" ) ");
  const QString inicio = QStringLiteral(" você está prestes a excluir um movimento de estoque, isso fará com que todos os ");
  QString pergunta;
  if (!linhas.isEmpty() && !RecPag.isEmpty())
    pergunta = inicio + QStringLiteral("produtos abaixo relacionados e os lançamentos em Contas ") + lista +
               QStringLiteral(" referentes a este, sejam excluídos, Confirma ?");
  else if (!linhas.isEmpty())
    pergunta = inicio + QStringLiteral("produtos abaixo relacionados referentes a este, sejam excluídos, Confirma ?");
  else if (!RecPag.isEmpty())
    pergunta = inicio + QStringLiteral("lançamentos em Contas ") + lista +
               QStringLiteral(" referentes a este, sejam excluídos, confirma ?");
  // A document with neither lines nor installments leaves pergunta empty and goes straight to the
  // supervisor release.
  if (!pergunta.isEmpty() &&
      MostrarMensagem(apelido() + pergunta, QStringLiteral("Operação Perigosa"), QStringLiteral("ERRO1"), 0,
                      CorMensagem::Vermelho) == QStringLiteral("NAO")) {
    Form.FocarDocumentos();
    return false;
  }
  // 6. Supervisor release.
  const TipoMovimento* tipo = TipoPorCodigo(Venda.Tipo);
  // An unknown movement code has no entry in the type table, so tipo may be null and an empty
  // right is passed instead.
  ExclusaoLiberada = PedirLiberacao(QStringLiteral("Exclusão de Movimento"), tipo ? tipo->DireitoExcluir : QString(),
                                    QStringLiteral("Movimento Excluído Número:") + Venda.Numero +
                                        QStringLiteral(" Fornecedor/Cliente:") + Venda.Cliente +
                                        QStringLiteral(" Nota Fiscal:") + Venda.Nf,
                                    false, corSolida(), 0, QString());
  if (!ExclusaoLiberada) return false;
  // 7 to 9 and the header itself: one write. A line that may not go (or a
  // unit missing for its reversal) undoes all of it.
  const bool paf = hub().VersaoEspecial.Text == QStringLiteral("PAF");
  // Becomes true after escreverDocumento has returned without an exception; the handlers leave it
  // false, and everything after the write depends on it.
  bool feito = false;
  // Log entries are collected here and written after the write has succeeded, so an undone
  // deletion leaves no record of removed lines.
  QList<QPair<QString, QString>> logLinhas;
  // The month's log table exists before the write opens (the removal of a
  // tied return logs inside it; creating the table there would commit it).
  hub().RegistraLog(QStringLiteral("Movimento"), QString());
  // Snapshot for the retries: without it, a second run would add its warnings to those of the
  // first.
  const QStringList avisosAntes = m_avisos;
  try {
    // This block may run more than once, so what it changes outside the database has to be reset
    // at its top, as is done for the edition text, the log list and the warnings.
    escreverDocumento([&](EscritaRede& escrita) {
      // Run again after a conflict: from the start, the edition restored.
      if (paf) hub().VersaoEspecial.Text = QStringLiteral("PAF");
      logLinhas.clear();
      m_avisos = avisosAntes;
      // Both helpers work through this write and not through the connection used for the checks,
      // so that their changes are undone together.
      TItensDados itens(escrita.Conexao(), EscritorDe(escrita));
      TRotinasMovimento rotinas(escrita, RotinasData::TextoParaData(hub().DataDisplay.Text), hub().NumeroCaixa.Text);
      for (const TParcelaMovimento& p : RecPag) itens.ExcluirParcela(p.Recno);
      // The first pass removes the loaded installments by record, this one goes by customer and
      // number. It is skipped for a blank number, which does not identify a document.
      if (!Venda.Numero.isEmpty()) itens.ExcluirParcelasDoDocumento(Venda.Cliente, Venda.Numero);
      // Removed lines of the fiscal edition are not reversed again, and the
      // digests of fiscal rows are not stamped while the lines go.
      if (paf) hub().VersaoEspecial.Text.clear();
      // For each line the grid goes first, then the reversal, and the row last, because
      // removerLinha still queries by the line's record and may refuse it.
      for (const TItemMovimento& linha : linhas) {
        Form.Aviso(QStringLiteral("Excluindo... ") + linha.Descricao + QStringLiteral("..."));
        itens.ExcluirGrade(Venda.Numero, linha.Codigo, linha.Empresa);
        removerLinha(itens, rotinas, linha, fichaTecnica, logLinhas);
        itens.Excluir(tabelaItens(), linha.Recno);
      }
      // Restored before the cash entries and the header go; just the removal of the lines runs
      // with the edition text blank.
      if (paf) hub().VersaoEspecial.Text = QStringLiteral("PAF");
      if (!Venda.Numero.isEmpty()) itens.ExcluirCaixa(Venda.Empresa, Venda.Numero);
      itens.ExcluirCabecalho(Form.TabelaMovimento(), Venda.Recno);
    });
    feito = true;
  } catch (const ErroBanco& e) {
    // The exception may have left the block while the edition text was blank, so each handler puts
    // it back before doing anything else.
    if (paf) hub().VersaoEspecial.Text = QStringLiteral("PAF");
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível excluir o movimento, nada foi alterado: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
  } catch (const UnidadeAusente&) {
    // A line's unit is not registered: nothing was removed.
    if (paf) hub().VersaoEspecial.Text = QStringLiteral("PAF");
    m_avisos.clear();
    unidadeNaoCadastrada();
  } catch (const LinhaRecusada& r) {
    // A line that may not go: nothing was removed.
    if (paf) hub().VersaoEspecial.Text = QStringLiteral("PAF");
    m_avisos.clear();
    Form.Aviso(QString());
    MostrarMensagem(apelido() + r.Texto, r.Titulo, r.Tipo, 0, CorMensagem::Vermelho, 0, 0);
    Form.FocarDocumentos();
  }
  // The release is good for one attempt, whether it succeeded or not.
  ExclusaoLiberada = false;
  Form.Aviso(QString());
  if (!feito) {
    m_avisos.clear();
    return false;
  }
  mostrarAvisos();
  // Logging still reads the number, customer and invoice from Venda, so it has to come before the
  // header is reset below.
  for (const auto& [operacao, detalhe] : logLinhas) hub().RegistraLog(operacao, detalhe);
  hub().RegistraLog(QStringLiteral("Exclusão ") + Venda.Numero,
                  QStringLiteral("Exclusão de ") + Venda.Numero + QStringLiteral(" Fornecedor/Cliente=") + Venda.Cliente +
                      QStringLiteral(" Nota Fiscal=") + Venda.Nf);
  Venda = TCabecalhoMovimento{};
  // The saved copy and the installments go together with the header, so nothing of the removed
  // document is left to be restored or listed.
  m_cabecalhoGuardado.reset();
  RecPag.clear();
  Inserindo = Editando = false;
  VendaAfterDelete();
  return true;
}

void TEstoqueArq::VendaAfterDelete() { Form.FocarDocumentos(); }

// --- the lines of a deleted document -------------------------------------------

void TEstoqueArq::removerLinha(TItensDados& itens, TRotinasMovimento& rotinas, const TItemMovimento& linha,
                               bool fichaTecnica, QList<QPair<QString, QString>>& log) {
  // Refuses by throwing LinhaRecusada, which leaves the write and undoes the lines already removed
  // before this one. The checks come before the stock reversal. A line of type R returns early,
  // without reversal or log entry, and the caller still deletes its row.
  const QString l = legenda();
  // A consignment return already converted into a sale keeps its lines.
  if (l == QStringLiteral("Devolução Venda Consignada") && Venda.Placa.contains(QStringLiteral("VN")))
    throw LinhaRecusada{QStringLiteral(" não é possível excluir uma devolução que já foi convertida !!!"), kAtencao,
                        QStringLiteral("ERRO")};
  // A line already marked removed was reversed when it was marked.
  if (linha.Tipo == QStringLiteral("R")) return;
  // A line whose serials were typed in the serial panel goes only after them.
  if (itens.TemSeriais(TabelaSerieCp(), linha.Empresa, linha.Numero, linha.Codigo))
    throw LinhaRecusada{QStringLiteral(" será necessário apagar os seriais associados a ") + linha.Numero +
                            QStringLiteral(" antes de excluir o produto !!!"),
                        kAtencao, QStringLiteral("OK")};
  // A consigned line that a return document gives back.
  if (l == QStringLiteral("Venda Consignada") || l == QStringLiteral("Locação"))
    for (const QString& devolucao : NumerosEntreColchetes(Venda.Destinatario))
      if (itens.LinhaDevolvida(linha.Empresa, devolucao, linha.Recno))
        throw LinhaRecusada{QStringLiteral(", não é possível excluir este ítem pois está em uso pela devolução de "
                                           "consignação [") +
                                devolucao + QStringLiteral("] verifique !!!"),
                            kAtencao, QStringLiteral("ERRO")};
  // Stock and lot back.
  estornarLinha(itens, linha);
  // The line's serial: a bought one leaves the stock of serials, a sold one
  // comes back to it.
  const QString serial = linha.CodigoFornecedor;
  if (!serial.trimmed().isEmpty()) {
    // The direction of the stock movement tells a bought serial from a sold one. Outside
    // multi-company mode the company is passed empty for a bought serial.
    if (DirecaoEstoque(l) > 0)
      itens.RetirarSerieComprada(hub().MultiEmpresa.Text == QStringLiteral("S") ? linha.Empresa : QString(),
                                 linha.Numero, linha.Codigo, serial);
    else
      itens.DevolverSerie(linha.EmpresaEstoque(), linha.Codigo, serial, linha.Numero);
  }
  // The raw-material exits the line generated.
  if (fichaTecnica && !itens.VendaComPlaca(Venda.Numero + QLatin1Char('(') + QString::number(linha.Recno) +
                                           QLatin1Char(')'))
                           .isEmpty())
    rotinas.ExcluirVendasGeradas(QString::number(linha.Recno), hub().EmpresaPadrao.Text);
  // Added to the caller's list and not logged here, since the write may still be undone or run
  // again.
  log << qMakePair(QStringLiteral("Excluir Ítem"), QStringLiteral("Número:") + linha.Numero + QStringLiteral("\r\nCódido:") +
                                                       linha.Codigo + QStringLiteral("\r\nDescrição:") + linha.Descricao);
  // A document tied to a customer return takes the return with it.
  if (Venda.Placa.startsWith(QStringLiteral("DV"))) rotinas.ExcluirDevolucao(Venda.Empresa, Venda.Placa, Venda.Numero);
}
