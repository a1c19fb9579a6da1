// The ledger data module's delete of a title (rights, transfer partner,
// supervisor release, archive and apportionment pieces in one transaction),
// the clones of a title, the history text appended to a listing, the
// commission entry and the lost funds.
#include <QDateTime>

#include "finance/cpr_arquivos.h"
#include "shared/escrita_rede.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/vizinhos.h"

namespace {

// One list serves both the insert and the select of the archive statement, so each value lands in
// the column of the same name. A column added here must exist in both recpag and recpageco.
const char* const kColunasArquivoExclusao =
    "documento,Empresa,Tipo,CustoSecundario,CustoPrincipal,Historico,FormaPagamento,Cliente,DaTaVencimento,"
    "DataPagamento,DataCompetencia,DataDocumento,ValorPrevisto,ValorReal,ValorOriginal,ClienteConta,NumeroDocumento,"
    "TipoLancamento,Conciliado,Anexado,DataHoraAtualizado,Operador,nf,DocumentoAuxiliar,numeroprotocolo";

}  // namespace

// --- deleting ------------------------------------------------------------------------

bool TCprArquivos::RecPagBeforeDelete() {
  // Checks in order: the delete permission of the screen, a rule for the type of account, the
  // transfer partner, then the supervisor's release. The first refusal ends the delete before
  // anything is written; only a true result lets Excluir go on.
  const TTitulo& t = RecPag;
  // Cleared first, because Excluir reads it to decide whether a partner row goes too. A value left
  // from an earlier title would delete a row that has nothing to do with this one.
  m_tipoParceiro.reset();
  if (!Tela.ExcluirAtivo) {
    recusar(QStringLiteral(", você não pode Excluir esse lançamento, Verifique com o supervisor !!!"));
    return false;
  }
  const RegrasDistribuicao::TExclusaoTipo* tipo = RegrasDistribuicao::ExclusaoDoTipo(Tela.TipoConta);
  if (!tipo) {
    recusar(QStringLiteral(", você não pode Excluir esse lançamento, Verifique com o supervisor !!!"));
    return false;
  }
  // A transfer is held as two titles sharing documentoauxiliar, each with its own tipo. Removing
  // one side alone would leave the other without its counterpart, so both are examined here and
  // the user has to agree to lose both.
  if (t.Transferencia()) {
    const QString parceiro = RegrasTitulo::TipoParceiroTransferencia(t.Tipo);
    QString conciliado;
    try {
      // When no partner row exists the value becomes empty text, which counts as not reconciled,
      // and the checks go on with this title's own state.
      conciliado = Dados()
                       .Valor(QStringLiteral("select conciliado from recpag where documentoauxiliar=:aux and tipo=:tipo"),
                              {{QStringLiteral("aux"), t.DocumentoAuxiliar}, {QStringLiteral("tipo"), parceiro}})
                       .value_or(QString());
    } catch (const ErroBanco& e) {
      MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
      return false;
    }
    const bool podeDoc = direito(QStringLiteral("cprdocexcluir"));
    const QString grade = QStringLiteral("DbgRecPag");
    // The two tests together ask for the right cprdocexcluir when either side is reconciled. The
    // partner is tested first, so with both sides reconciled the message speaks of the partner;
    // the second test covers the case where only this title is.
    if (conciliado == kConciliadoSim && !podeDoc) {
      recusar(QStringLiteral(", o documento associado a esse doc está conciliado e você não tem direito a excluir DOC "
                             "conciliado, não poderá ser feita essa exclusão !!!"),
              grade, {}, QStringLiteral("Atenção"), QStringLiteral("Erro"));
      return false;
    }
    if (conciliado != kConciliadoSim && t.Conciliada() && !podeDoc) {
      recusar(QStringLiteral(", este documento está conciliado e você não tem direito a excluir DOC conciliado, não "
                             "poderá ser feita essa exclusão !!!"),
              grade, {}, QStringLiteral("Atenção"), QStringLiteral("Erro"));
      return false;
    }
    if (!perguntar(QStringLiteral(", será tambem excluído o documento associado a este doc confirma ?"))) return false;
    // Set only after the user agreed; from here on Excluir includes the partner in its
    // transaction.
    m_tipoParceiro = parceiro;
  }
  // With this option on, the supervisor's release is asked for with a description that identifies
  // the title by customer, document, due date, amount and history. An invalid due date goes in as
  // empty text.
  if (opcao(QStringLiteral("confirmaexclusaocomsenha"))) {
    const QString descricao =
        QString::fromUtf8(tipo->Texto) + QStringLiteral("  Cli/For=") + t.Cliente + QStringLiteral("  Documento=") +
        t.Documento + QStringLiteral(" Vencimento=") +
        (t.DataVencimento.isValid() ? t.DataVencimento.toString(QStringLiteral("dd/MM/yyyy")) : QString()) +
        QStringLiteral(" Valor Previsto=") + RotinasNumero::TextoAgrupado(t.ValorPrevisto, 2, 15) +
        QStringLiteral(" Histórico ") + t.Historico;
    int cor = 0;
    // The neighbour's colour function may be unset, in which case the colour stays 0. The mask
    // keeps the red, green and blue bytes and drops the alpha byte: 0xFF102030 becomes 0x102030.
    if (Vizinhos().CorSolida) cor = int(Vizinhos().CorSolida().rgb() & 0xFFFFFF);
    // A reconciled title asks for a right of its own, in place of the one that belongs to its
    // type.
    const QString chave = t.Conciliada() ? QStringLiteral("CprExcluirConciliado") : QString::fromLatin1(tipo->Direito);
    if (!PedirLiberacao(QStringLiteral("Exclusão de Financeiro"), chave, descricao, true, cor, 0, QString()))
      return false;
  }
  return true;
}

// Reads the title again from the database, so the rules and the delete work on the stored row and
// not on what the listing showed. Returns true only after the transaction went through and the
// screen state was updated; a record number no longer found returns false without a message.
bool TCprArquivos::Excluir(qint64 recno) {
  std::optional<TTitulo> lido;
  try {
    lido = Dados().Ler(recno);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  if (!lido) return false;
  RecPag = *lido;
  if (!RecPagBeforeDelete()) return false;
  // A reference, not a copy: RecPag must keep the title until the transaction has ended, since the
  // statements below take their values from it.
  const TTitulo& t = RecPag;
  TTitulosDados dados = Dados();
  try {
    RepetirEscrita([&](EscritaRede& escrita) {
      // The partner has no record number at hand, so it is found by auxiliary document, type,
      // document date and forecast value. The number of rows removed isn't checked: a transfer
      // whose partner is gone can still be deleted.
      if (m_tipoParceiro)
        escrita.Executar(dados.Sql(QStringLiteral("delete from recpag where documentoauxiliar=:aux and tipo=:tipo and "
                                                  "datadocumento=:data and valorprevisto=:valor"),
                                   {{QStringLiteral("aux"), t.DocumentoAuxiliar},
                                    {QStringLiteral("tipo"), *m_tipoParceiro},
                                    {QStringLiteral("data"), t.DataDocumento},
                                    {QStringLiteral("valor"), t.ValorPrevisto}}));
      const QString colunas = QString::fromLatin1(kColunasArquivoExclusao);
      // The archive row is selected from recpag itself, so this has to run before the delete
      // below. Who, when and the status 'E' are added after the shared columns, in the same order
      // on both sides.
      escrita.Executar(dados.Sql(QStringLiteral("insert into recpageco (") + colunas +
                                     QStringLiteral(",quem,quando,status) select ") + colunas +
                                     QStringLiteral(",:quem,:quando,'E' from recpag where recno=:recno"),
                                 {{QStringLiteral("quem"), apelido()},
                                  {QStringLiteral("quando"), agora()},
                                  {QStringLiteral("recno"), recno}}));
      // No row removed means another station deleted the title after it was read. The exception
      // undoes the partner's delete and the archive row as well, so that nothing is half done.
      if (escrita.Executar(dados.Sql(QStringLiteral("delete from recpag where recno=:recno"),
                                     {{QStringLiteral("recno"), recno}})) == 0)
        throw ErroBanco(QStringLiteral("o lançamento já foi excluído por outro usuário"));
      // A distributor title whose auxiliary document begins with RT has apportionment pieces under
      // that same key; they go in the same transaction, or they would remain without their title.
      if (t.TipoLancamento == TipoLancamento::Distribuidor && t.DocumentoAuxiliar.startsWith(QLatin1String("RT")))
        escrita.Executar(dados.SqlApagarPecas(t.DocumentoAuxiliar));
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", o lançamento não foi excluído: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  // The record, its saved copy and both editing flags are reset only after success, so a failed
  // delete leaves the title loaded and no later save can work on a deleted one.
  RecPag = TTitulo{};
  m_gravado = TTitulo{};
  Editando = false;
  Inclusao = false;
  RecPagAfterDelete();
  return true;
}

// Brings the screen in line with the delete. With automatic refresh the listing is read again and
// nothing more is needed; otherwise the counter and the caption are adjusted by hand, without a
// query.
void TCprArquivos::RecPagAfterDelete() {
  LimparAntes();
  if (Tela.RefreshAutomatico) {
    relistar();
    return;
  }
  const int antes = Tela.QtdeEventos;
  // Held at zero, so a delete made while the counter is already 0 can't turn it negative.
  Tela.QtdeEventos = qMax(0, antes - 1);
  // The caption is kept up to and including the arrow and the count after it is written anew:
  // "Pagar => 5 Eventos" becomes "Pagar => 4 Eventos". Without an arrow the count is added to the
  // whole caption.
  const int seta = Tela.Legenda.indexOf(QLatin1String("=>"));
  if (antes == 1)
    Tela.Legenda += QStringLiteral(" Nenhum Evento");
  else if (Tela.QtdeEventos > 0)
    Tela.Legenda = (seta >= 0 ? Tela.Legenda.left(seta + 2) : Tela.Legenda) + QLatin1Char(' ') +
                   QString::number(Tela.QtdeEventos) + QStringLiteral(" Eventos");
}

// --- clones and history text ---------------------------------------------------------------

bool TCprArquivos::Clonar(const TTitulo& fonte, const RegrasDistribuicao::TPedidoClone& pedido) {
  // All the clones are written in one transaction: if one insert fails, none stays. The listing is
  // read again only after success.
  TTitulosDados dados = Dados();
  try {
    RepetirEscrita([&](EscritaRede& escrita) {
      // The rules decide how many clones there are and give each its document, dates, value, type,
      // history and number; the remaining columns are copied from the source title. The
      // placeholder :vencimento appears twice, so a clone's accrual date equals its due date.
      // Clones start as not reconciled, whatever the source is, and an invalid date is stored as
      // null.
      for (const RegrasDistribuicao::TClone& c : RegrasDistribuicao::Clones(fonte, pedido)) {
        escrita.Executar(dados.Sql(
            QStringLiteral("insert into recpag (empresa,cliente,documento,datadocumento,datavencimento,valorprevisto,"
                           "datacompetencia,conciliado,tipo,custosecundario,custoprincipal,historico,formapagamento,"
                           "clienteconta,tipolancamento,nf,numerodocumento) values (:empresa,:cliente,:documento,"
                           ":emissao,:vencimento,:valor,:vencimento,:nao,:tipo,:secundario,:principal,:historico,:forma,"
                           ":conta,:lancamento,:nf,:numero)"),
            {{QStringLiteral("empresa"), fonte.Empresa},
             {QStringLiteral("cliente"), fonte.Cliente},
             {QStringLiteral("documento"), c.Documento},
             {QStringLiteral("emissao"), c.Emissao.isValid() ? QVariant(c.Emissao) : QVariant()},
             {QStringLiteral("vencimento"), c.Vencimento.isValid() ? QVariant(c.Vencimento) : QVariant()},
             {QStringLiteral("valor"), c.Valor},
             {QStringLiteral("nao"), kConciliadoNao},
             {QStringLiteral("tipo"), c.Tipo},
             {QStringLiteral("secundario"), fonte.CustoSecundario},
             {QStringLiteral("principal"), fonte.CustoPrincipal},
             {QStringLiteral("historico"), c.Historico},
             {QStringLiteral("forma"), fonte.FormaPagamento},
             {QStringLiteral("conta"), fonte.ClienteConta},
             {QStringLiteral("lancamento"), fonte.TipoLancamento},
             {QStringLiteral("nf"), fonte.Nf},
             {QStringLiteral("numero"), c.NumeroDocumento}}));
      }
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", os clones não foram gravados: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  relistar();
  return true;
}

// The join and both conditions enter the statement as SQL text; only the appended text is bound as
// a value. condicaoTipo follows directly after "and", so it must be a complete condition without
// an "and" of its own, while condicaoFiltro must bring its own or be empty.
bool TCprArquivos::MarcarHistorico(const QString& texto, const QString& juncao, const QString& condicaoTipo,
                                   const QString& condicaoFiltro) {
  TTitulosDados dados = Dados();
  const QString inicio = QStringLiteral("update recpag ") + juncao +
                         QStringLiteral(" set recpag.historico=concat(recpag.historico,:texto) where recpag.historico");
  const QString onde = QStringLiteral(" and ") + condicaoTipo + QLatin1Char(' ') + condicaoFiltro;
  try {
    RepetirEscrita([&](EscritaRede& escrita) {
      escrita.Executar(dados.Sql(inicio + QStringLiteral("=''") + onde,
                                 {{QStringLiteral("texto"), texto}}));
      escrita.Executar(dados.Sql(inicio + QStringLiteral("<>''") + onde,
                                 {{QStringLiteral("texto"), QStringLiteral("\r\n") + texto}}));
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", o histórico não foi alterado: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  relistar();
  return true;
}

// --- commissions and lost funds ------------------------------------------------------------

bool TCprArquivos::GravarComissao(TTitulo c, bool painelVisivel) {
  // The payment date alone decides whether the commission is paid. With a date, a forecast of
  // 150.00 gives a real value of 150.00 and the paid type; without one, the real value is 0,
  // whatever was passed in, and the type stays as received.
  if (c.DataPagamento.isValid()) {
    c.Tipo = TipoTitulo::ComissaoPaga;
    c.ValorReal = c.ValorPrevisto;
  } else {
    c.ValorReal = 0;
  }
  // The check works on its own structure, filled after the amounts above were settled, so it
  // judges the values that will be stored. It refuses only while the commission panel is visible.
  RegrasContas::TComissao k;
  k.Conciliado = c.Conciliado;
  k.ValorReal = c.ValorReal;
  k.ValorPrevisto = c.ValorPrevisto;
  k.DataPagamento = c.DataPagamento;
  k.DataDocumento = c.DataDocumento;
  k.DataVencimento = c.DataVencimento;
  k.Conta = c.ClienteConta;
  k.Funcionario = c.Cliente;
  k.TipoLancamento = c.TipoLancamento;
  k.Forma = c.FormaPagamento;
  k.Secundario = c.CustoSecundario;
  k.Principal = c.CustoPrincipal;
  if (!RecPagComissaoBeforePost(k, painelVisivel)) return false;
  // Operator and time are stamped after the check has passed and just before the insert.
  c.Operador = apelido();
  c.DataHoraAtualizado = agora();
  try {
    RepetirEscrita([&](EscritaRede& escrita) {
      escrita.Executar(Dados().SqlInserir(c));
    });
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", a comissão não foi gravada: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  return true;
}

bool TCprArquivos::EnviarPerdido() {
  // A copy, since RecPag is about to be edited: the question, the record number and the log entry
  // keep using the title as it was on entry.
  const TTitulo t = RecPag;
  if (t.Recno == 0) return false;
  // Only a title not yet due brings the extra question. With a due date of the 10th it is asked on
  // the 9th, but not on the 10th itself; a title without a valid due date skips it.
  if (t.DataVencimento.isValid() && hoje() < t.DataVencimento &&
      !perguntar(QStringLiteral(", não tem sentido enviar para fundos perdidos um recebimento ainda não vencido,"
                                " verifique com seu supervisor antes de efetuar. Gostaria de enviar mesmo assim ?"),
                 QStringLiteral("Atenção")))
    return false;
  if (!perguntar(QStringLiteral(", Deseja Enviar Este Evento para Contas não Recebidas ?"))) return false;
  // The type may be changed only once Editar has accepted the record; Gravar then stores it. If
  // Gravar fails, Cancelar ends the edit so that the changed type doesn't stay pending.
  if (!Editar(t.Recno)) return false;
  RecPag.Tipo = TipoTitulo::FundoPerdido;
  FormProceda->RegistraLog(QStringLiteral("Fundos Perdidos Envio"),
                           QStringLiteral("Cliente=") + t.Cliente + QStringLiteral(" Valor=") +
                               RotinasNumero::TextoAgrupado(t.ValorPrevisto, 2, 15));
  if (Gravar()) return true;
  Cancelar();
  return false;
}

bool TCprArquivos::AtivarPerdido() {
  const TTitulo t = RecPag;
  if (t.Recno == 0) return false;
  if (!perguntar(QStringLiteral(", Deseja Enviar este Evento para Contas a Receber/Recebida ?"))) return false;
  if (!Editar(t.Recno)) return false;
  FormProceda->RegistraLog(QStringLiteral("Fundos Perdidos Ativado"),
                           QStringLiteral("Cliente=") + t.Cliente + QStringLiteral(" Valor=") +
                               RotinasNumero::TextoAgrupado(t.ValorPrevisto, 2, 15));
  // The type to return to is worked out from the amount received, as the lost-funds type doesn't
  // tell where the title came from: a real value of 80.00 makes it Recebido, 0 makes it AReceber.
  RecPag.Tipo = RecPag.ValorReal > 0 ? TipoTitulo::Recebido : TipoTitulo::AReceber;
  if (Gravar()) return true;
  Cancelar();
  return false;
}
