/*
 * Turns a note (TNFe) into the texts, flags and bar widths that a DANFE page shows; nothing is
 * drawn here. MontarConteudoDanfe ties most of it together: it formats the plain fields itself and
 * calls CaixaChaveDanfe, FaturaDanfe, ItensDanfe and the two functions for additional information.
 * The TMedidasDanfe passed along sets wrap widths, instalments per line and the landscape
 * variants, so one value has to serve a whole page. The additional information is wrapped first
 * and then shared out between the box and its continuation. The Code 128 functions stand apart and
 * run as a chain, from digits to symbols to bar widths. The functions only read the note and share
 * no changing state.
 */
#include "nfe/regras/danfe_regras.h"

#include <cmath>

#include "nfe/regras/nfe_chave.h"
#include "nfe/regras/nfe_modelo.h"
#include "nfe/regras/nfe_texto.h"

// The reference points to one constant object that lives until the program ends, so a caller may
// keep it. The last value is the landscape flag; CaixaChaveDanfe and ItensDanfe receive it to
// choose their variant.
const TMedidasDanfe& MedidasRetrato() {
  static const TMedidasDanfe m{10, 81, 129, 4, false};
  return m;
}

const TMedidasDanfe& MedidasPaisagem() {
  static const TMedidasDanfe m{12, 142, 204, 5, true};
  return m;
}

// --- formats ------------------------------------------------------------------

QString FormatarCEPDanfe(int cep) {
  // An integer has lost its leading zeros, so they are put back before the cut: 1310100 becomes
  // "01310100" and then "01310-100". A zero prints as "00000-000", not as a blank.
  const QString d = QString::number(cep).rightJustified(8, QLatin1Char('0'));
  return d.left(5) + QLatin1Char('-') + d.mid(5, 3);
}

// An empty number gives an empty text, so the mask never appears around nothing.
QString FormatarFoneDanfe(const QString& fone) {
  if (fone.isEmpty()) return {};
  QString d = NotaUtil::LimpaNumero(fone);
  // Beyond ten characters the first is skipped and the next ten are kept: "01133334444" becomes
  // "1133334444" and prints as "(11) 3333-4444". The fixed cuts below rely on a length of ten.
  if (d.size() > 10) d = d.mid(1, 10);
  d = NotaUtil::CompletarZeros(d, 10);
  return QLatin1Char('(') + d.left(2) + QStringLiteral(") ") + d.mid(2, 4) + QLatin1Char('-') + d.mid(6, 4);
}

// Decides by the exact length, without trimming: 14 is a CNPJ, 11 a CPF, and any other text passes
// through unchanged. cnpjOuCpfAparadoDanfe is more lenient and forces one of the two masks on
// whatever is not blank.
QString FormatarCnpjCpfDanfe(const QString& documento) {
  if (documento.size() == 14) return NotaUtil::FormatarCNPJ(documento);
  if (documento.size() == 11) return NotaUtil::FormatarCPF(documento);
  return documento;
}

QString FormatarValorDanfe(double valor, int casas) {
  // The mask is built from the number of places: 3 gives "#,##0.000". Zero or a negative number
  // gives "#,##0", with no decimal point.
  return NotaUtil::FormatarFloat(valor, casas > 0 ? QStringLiteral("#,##0.") + QString(casas, QLatin1Char('0'))
                                                  : QStringLiteral("#,##0"));
}

QString DataDanfe(const QDateTime& data) {
  return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString DataHoraDanfe(const QDateTime& data) {
  return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
}

QString NumeroNotaDanfe(int nNF) { return NotaUtil::FormatarNumeroDocumentoFiscal(QString::number(nNF)); }

namespace {

// CNPJ mask when longer than 11 characters after trimming, CPF otherwise;
// a blank stays empty.
QString cnpjOuCpfAparadoDanfe(const QString& documento) {
  const QString d = documento.trimmed();
  if (d.isEmpty()) return {};
  return d.size() > 11 ? NotaUtil::FormatarCNPJ(d) : NotaUtil::FormatarCPF(d);
}

QString dinheiroDanfe(const TMoeda& v) { return FormatarValorDanfe(v.Real(), 2); }

QString numeroMaisAparadoDanfe(const QString& nro) {
  // Exactly "0" stands for an address without a number, and then the comma goes too, so the street
  // is not followed by ", 0".
  return nro == QLatin1String("0") ? QString() : QStringLiteral(", ") + nro;
}

}  // namespace

// Wraps by characters, not by measured width. A ";" forces a line end and stays at the end of its
// line; otherwise the cut falls after the last blank that fits. With width 10, "ABC DEF GHI JKL"
// gives "ABC DEF " and "GHI JKL". A width of zero or less gives no lines.
QStringList QuebrarLinhas(const QString& texto, int largura) {
  QStringList linhas;
  if (largura <= 0) return linhas;
  int pos = 0;
  const int total = int(texto.size());
  // Every pass takes at least one character, so the text always ends.
  while (pos < total) {
    const QString trecho = texto.mid(pos, largura);
    QString linha;
    // The first ";" in the window wins over any blank, so text after it waits for the next pass
    // even when it would still fit.
    const int pontoVirgula = int(trecho.indexOf(QLatin1Char(';')));
    if (pontoVirgula >= 0) {
      linha = trecho.left(pontoVirgula + 1);
    } else {
      const int branco = int(trecho.lastIndexOf(QLatin1Char(' ')));
      // A blank at the very end of the window means that it already closes on a word, so the whole
      // window is taken.
      if (branco == trecho.size() - 1)
        linha = trecho;
      else if (total - pos > largura + 1)
        linha = branco >= 0 ? trecho.left(branco + 1) : trecho;
      else
        linha = trecho;
    }
    // The position moves by the full length before the leading blank is removed. Done the other
    // way round, the blank would not be counted and a character would be read twice.
    pos += int(linha.size());
    if (linha.startsWith(QLatin1Char(' '))) linha.remove(0, 1);
    // A piece that was a single blank is empty by now and is dropped. A lone ";" is not empty and
    // remains as a line.
    if (!linha.isEmpty()) linhas << linha;
  }
  return linhas;
}

// Gathers what the contingency key is generated from: emission type, date, municipalities,
// recipient and totals. Only the date part of dEmi is passed on.
TDadosContingencia DadosContingenciaDaNota(const TNFe& nfe) {
  TDadosContingencia d;
  d.tpNF = nfe.Ide.tpNF;
  d.tpEmis = nfe.Ide.tpEmis;
  d.dEmi = nfe.Ide.dEmi.date();
  d.cMunEmit = nfe.Emit.EnderEmit.cMun;
  d.cMunDest = nfe.Dest.EnderDest.cMun;
  d.UFDest = nfe.Dest.EnderDest.UF;
  d.CNPJCPFDest = nfe.Dest.CNPJCPF;
  d.vNF = nfe.Total.ICMSTot.vNF;
  d.vICMS = nfe.Total.ICMSTot.vICMS;
  d.vST = nfe.Total.ICMSTot.vST;
  return d;
}

// The ID carries a prefix of three characters ("NFe") before the 44 digits of the access key. An
// ID shorter than that gives a shorter or empty key, not an error.
QString ChaveDaNotaDanfe(const TNFe& nfe) { return nfe.infNFe.ID.mid(3, 44); }

// --- the key box ----------------------------------------------------------------

TCaixaChaveDanfe CaixaChaveDanfe(const TNFe& nfe, const QString& protocoloNFe, bool paisagem) {
  // Works in two passes: the protocol status first, then the emission type. The second may
  // overwrite the first, so their order matters: a DPEC note with status 101 keeps the text "NF-e
  // CANCELADA" but gets back its bars and takes the DPEC legend.
  TCaixaChaveDanfe c;
  const int cStat = nfe.procNFe.cStat;
  const TpcnTipoEmissao tipo = nfe.Ide.tpEmis;
  const bool normal = tipo == TpcnTipoEmissao::teNormal || tipo == TpcnTipoEmissao::teSCAN ||
                      tipo == TpcnTipoEmissao::teSVCRS || tipo == TpcnTipoEmissao::teSVCSP;
  auto esconderProtocolo = [&c] { c.LegendaVisivel = c.ValorVisivel = false; };
  // The status mark.
  if (cStat <= 0) {
    // Without a status only the normal types are marked as not sent. Contingency and DPEC notes
    // are printed before authorization, so they get no such mark.
    if (normal) {
      c.BarrasChave = false;
      c.TextoStatus = QStringLiteral("NF-E NÃO ENVIADA PARA SEFAZ");
      esconderProtocolo();
    }
  } else if (cStat == 101) {
    // A cancelled note loses the key bars, but its protocol is not hidden here, since the new
    // legend presents it as that of the cancellation.
    c.BarrasChave = false;
    c.TextoStatus = QStringLiteral("NF-e CANCELADA");
    c.Legenda = QStringLiteral("PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO");
  } else if (cStat != 100 && cStat != 103) {
    // Statuses 100 and 103 change nothing. Any other positive one shows the reason held in the
    // note in place of the bars, and hides the protocol.
    c.BarrasChave = false;
    c.TextoStatus = nfe.procNFe.xMotivo;
    esconderProtocolo();
  }
  // The emission type.
  const QString protocolo = nfe.procNFe.nProt + QLatin1Char(' ') + DataHoraDanfe(nfe.procNFe.dhRecbto);
  const QString portal1 = QStringLiteral("Consulta de autenticidade no portal nacional da NF-e");
  const QString endereco = QStringLiteral("www.nfe.fazenda.gov.br/portal");
  // The same advice is split into two lines in landscape and three in portrait.
  const QStringList portal = paisagem ? QStringList{portal1, endereco + QStringLiteral(" ou no site da Sefaz autorizadora")}
                                      : QStringList{portal1, endereco, QStringLiteral("ou no site da Sefaz Autorizadora")};
  if (normal) {
    // A note without a status gets no invitation to look it up on the portal. Its value is still
    // filled in below, but the first pass has already hidden it.
    if (cStat > 0) c.LinhasPortal = portal;
    c.Valor = protocolo;
  } else if (tipo == TpcnTipoEmissao::teContingencia || tipo == TpcnTipoEmissao::teFSDA) {
    c.BarrasChave = true;
    // Fills BarrasContingencia, which the formatted value below is made from, so this call has to
    // come first.
    NotaUtil::GerarChaveContingencia(DadosContingenciaDaNota(nfe), c.BarrasContingencia);
    c.Legenda = QStringLiteral("DADOS DA NF-E");
    c.Valor = NotaUtil::FormatarChaveContingencia(c.BarrasContingencia);
    c.LegendaVisivel = c.ValorVisivel = true;
    c.AvisoContingencia = QStringLiteral("DANFE em Contingência - Impresso em decorrência de problemas técnicos");
  } else {  // DPEC
    // In portrait the third line is dropped, leaving the portal address without the mention of the
    // Sefaz site. Landscape keeps both of its lines.
    c.LinhasPortal = paisagem ? portal : portal.mid(0, 2);
    c.BarrasChave = true;
    c.Legenda = QStringLiteral("NÚMERO DE REGISTRO DPEC");
    // A protocol given by the caller takes precedence over the number and date stored in the note.
    c.Valor = protocoloNFe.isEmpty() ? protocolo : protocoloNFe;
    c.LegendaVisivel = c.ValorVisivel = true;
    c.AvisoContingencia =
        QStringLiteral("DANFE em Contingência - DPEC regularmente recebida pela Receita Federal do Brasil");
  }
  if (!c.AvisoContingencia.isEmpty() && nfe.Ide.dhCont.isValid() && !nfe.Ide.xJust.isEmpty())
    c.AvisoContingenciaLinha2 = QStringLiteral("Data / Hora da entrada em contingência: ") +
                                DataHoraDanfe(nfe.Ide.dhCont) + QStringLiteral("   Motivo: ") + nfe.Ide.xJust;
  return c;
}

// --- the invoice -------------------------------------------------------------------

TFaturaDanfe FaturaDanfe(const TNFe& nfe, const TMedidasDanfe& medidas) {
  // Three outcomes: nothing printed for ipOutras, a single sentence, or the list of instalments.
  // An empty Texto after the switch is what selects the list, so a new payment case must set Texto
  // unless it wants instalments.
  TFaturaDanfe f;
  switch (nfe.Ide.indPag) {
    case TpcnIndicadorPagamento::ipOutras: return f;
    case TpcnIndicadorPagamento::ipVista: f.Texto = QStringLiteral("PAGAMENTO A VISTA"); break;
    case TpcnIndicadorPagamento::ipPrazo:
      if (nfe.Cobr.Dup.Count() == 0) f.Texto = QStringLiteral("PAGAMENTO A PRAZO");
      break;
  }
  f.Impressa = true;
  if (f.Texto.isEmpty()) {
    // Instalments beyond kMaximoDuplicatasDanfe are left out of the list and of the line count.
    const int n = std::min(nfe.Cobr.Dup.Count(), kMaximoDuplicatasDanfe);
    for (int i = 0; i < n; ++i) {
      const TDupCollectionItem& d = nfe.Cobr.Dup.Items(i);
      f.Duplicatas.push_back({d.nDup, DataDanfe(d.dVenc), dinheiroDanfe(d.vDup)});
    }
    const int porLinha = medidas.DuplicatasPorLinha;
    // Rounds up, so that a partly filled line counts: 6 instalments at 4 per line give (6 + 3) / 4
    // = 2. DuplicatasPorLinha must not be zero.
    f.Linhas = std::max(1, (n + porLinha - 1) / porLinha);
  } else {
    f.Linhas = 1;
  }
  return f;
}

// --- items -------------------------------------------------------------------------

std::vector<TItemDanfe> ItensDanfe(const TNFe& nfe, int casasQCom, int casasVUnCom, bool paisagem) {
  // Builds one entry per item of the note, in the same order. The issuer's CRT decides for all of
  // them whether Csosn or Cst is filled; the other one is left alone.
  std::vector<TItemDanfe> itens;
  const bool simples = nfe.Emit.CRT == TpcnCRT::crtSimplesNacional;
  const QString zero = QStringLiteral("0,00");
  for (int i = 0; i < nfe.Det.Count(); ++i) {
    const TDetCollectionItem& det = nfe.Det.Items(i);
    const TProd& p = det.Prod;
    const TICMS& icms = det.Imposto.ICMS;
    const TIPI& ipi = det.Imposto.IPI;
    TItemDanfe it;
    // The texts are cut to fixed lengths, so a longer code or description loses its end without
    // notice. The EAN is filled only for landscape.
    it.Codigo = p.cProd.left(60);
    if (paisagem) it.Ean = p.cEAN.left(14);
    it.Descricao = p.xProd.left(120);
    it.Ncm = p.NCM.left(8);
    it.Cfop = p.CFOP.left(4);
    it.Unidade = p.uCom.left(6);
    // At least one decimal, even with none asked for.
    it.Qtde = FormatarValorDanfe(p.qCom.Real(), std::max(1, casasQCom));
    it.Valor = FormatarValorDanfe(p.vUnCom, std::max(1, casasVUnCom));
    it.Total = dinheiroDanfe(p.vProd);
    it.ValorDesc = dinheiroDanfe(p.vDesc);
    // The columns start at "0,00", so a tax code that is not handled below prints zeros and not
    // blanks, whatever amounts the note holds.
    it.BIcms = it.AliqIcms = it.ValorIcms = zero;
    if (simples) {
      if (icms.CSOSN != TpcnCSOSNIcms::csosnVazio) it.Csosn = OrigToStr(icms.orig) + CSOSNIcmsToStr(icms.CSOSN);
      // Under Simples Nacional only CSOSN 900 shows base, rate and value; the other codes keep the
      // zeros.
      if (icms.CSOSN == TpcnCSOSNIcms::csosn900) {
        it.BIcms = dinheiroDanfe(icms.vBC);
        it.AliqIcms = dinheiroDanfe(icms.pICMS);
        it.ValorIcms = dinheiroDanfe(icms.vICMS);
      }
    } else {
      const QString cst = CSTICMSToStr(icms.CST);
      if (!cst.trimmed().isEmpty()) it.Cst = OrigToStr(icms.orig) + cst;
      switch (icms.CST) {
        case TpcnCSTIcms::cst00:
        case TpcnCSTIcms::cst10:
        case TpcnCSTIcms::cst20:
        case TpcnCSTIcms::cst51:
        case TpcnCSTIcms::cst70:
        case TpcnCSTIcms::cst90:
          it.BIcms = dinheiroDanfe(icms.vBC);
          it.AliqIcms = dinheiroDanfe(icms.pICMS);
          it.ValorIcms = dinheiroDanfe(icms.vICMS);
          break;
        case TpcnCSTIcms::cst60:
          // CST 60 takes the substitution base and value in place of the item's own ones. The rate
          // is not set and stays at "0,00".
          it.BIcms = dinheiroDanfe(icms.vBCST);
          it.ValorIcms = dinheiroDanfe(icms.vICMSST);
          break;
        default: break;
      }
    }
    it.AliqIpi = it.ValorIpi = zero;
    // Only these four IPI codes show rate and value; the rest keep the zeros.
    switch (ipi.CST) {
      case TpcnCstIpi::ipi00:
      case TpcnCstIpi::ipi49:
      case TpcnCstIpi::ipi50:
      case TpcnCstIpi::ipi99:
        it.AliqIpi = dinheiroDanfe(ipi.pIPI);
        it.ValorIpi = dinheiroDanfe(ipi.vIPI);
        break;
      default: break;
    }
    // Each ";" starts a new note under the item, and empty pieces are kept: "A;;B" gives "A", an
    // empty line and "B".
    if (!det.infAdProd.isEmpty()) {
      for (const QString& parte : det.infAdProd.split(QLatin1Char(';'))) it.Observacoes << parte;
    }
    itens.push_back(it);
  }
  return itens;
}

// --- additional information ------------------------------------------------------------

namespace {

QString textoLocalDanfe(const TLocal& l) {
  // The street and its number come first; a complement is added only when there is one, so no
  // empty " - " pair appears for it.
  QString t = l.xLgr + numeroMaisAparadoDanfe(l.nro);
  if (!l.xCpl.isEmpty()) t += QStringLiteral(" - ") + l.xCpl;
  t += QStringLiteral(" - ") + l.xBairro + QStringLiteral(" - ") + l.xMun + QLatin1Char('-') + l.UF +
       QStringLiteral("  CNPJ: ") +
       (l.CNPJCPF.trimmed().size() > 11 ? NotaUtil::FormatarCNPJ(l.CNPJCPF) : NotaUtil::FormatarCPF(l.CNPJCPF));
  return t;
}

// Entries joined by "; ", closed by "; " when more text follows.
QString parteObservacoesDanfe(const QStringList& entradas, bool maisTexto) {
  if (entradas.isEmpty()) return {};
  return entradas.join(QStringLiteral("; ")) + (maisTexto ? QStringLiteral("; ") : QString());
}

QString origemProcessoDanfe(TpcnIndicadorProcesso i) {
  switch (i) {
    case TpcnIndicadorProcesso::ipSEFAZ: return QStringLiteral("SEFAZ");
    case TpcnIndicadorProcesso::ipJusticaFederal: return QStringLiteral("JUSTIÇA FEDERAL");
    case TpcnIndicadorProcesso::ipJusticaEstadual: return QStringLiteral("JUSTIÇA ESTADUAL");
    case TpcnIndicadorProcesso::ipSecexRFB: return QStringLiteral("SECEX / RFB");
    // ipOutros leaves the switch and shares the final return with any value outside the
    // enumeration.
    case TpcnIndicadorProcesso::ipOutros: break;
  }
  return QStringLiteral("OUTROS");
}

}  // namespace

QStringList InformacoesAdicionaisDanfe(const TNFe& nfe, const TMedidasDanfe& medidas) {
  QStringList linhas;
  // Every call wraps its own text, so each heading starts on a new line and is never joined to the
  // previous one.
  auto juntar = [&](const QString& texto) { linhas << QuebrarLinhas(texto, medidas.LarguraAdicionais); };
  const TpcnTipoEmissao tipo = nfe.Ide.tpEmis;
  // For teContingencia and teFSDA the key box shows the contingency key where the protocol would
  // be, so an authorization received later is printed here. DPEC notes get the line as well,
  // because their box may show the registration given by the caller.
  if ((tipo == TpcnTipoEmissao::teContingencia || tipo == TpcnTipoEmissao::teDPEC ||
       tipo == TpcnTipoEmissao::teFSDA) &&
      nfe.procNFe.cStat == 100)
    juntar(QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO: ") + nfe.procNFe.nProt + QLatin1Char(' ') +
           DataHoraDanfe(nfe.procNFe.dhRecbto));
  if (!nfe.Dest.ISUF.isEmpty()) juntar(QStringLiteral("INSCRIÇÃO SUFRAMA: ") + nfe.Dest.ISUF);
  // An address counts as present when it has a street; the other fields alone do not print it.
  if (!nfe.Retirada.xLgr.isEmpty()) juntar(QStringLiteral("LOCAL DE RETIRADA: ") + textoLocalDanfe(nfe.Retirada));
  if (!nfe.Entrega.xLgr.isEmpty()) juntar(QStringLiteral("LOCAL DE ENTREGA: ") + textoLocalDanfe(nfe.Entrega));

  const TInfAdic& a = nfe.InfAdic;
  const bool mais = !a.infCpl.isEmpty() || !a.infAdFisco.isEmpty();
  QString fisco;
  if (!a.infAdFisco.isEmpty()) fisco = a.infAdFisco + (a.infCpl.isEmpty() ? QString() : QStringLiteral("; "));
  auto observacoes = [](const TColecaoNFe<TObservacao>& c) {
    QStringList r;
    for (int i = 0; i < c.Count(); ++i) r << c.Items(i).xCampo + QStringLiteral(": ") + c.Items(i).xTexto;
    return r;
  };
  QStringList processos;
  for (int i = 0; i < a.procRef.Count(); ++i)
    processos << QStringLiteral("PROCESSO OU ATO CONCESSÓRIO Nº: ") + a.procRef.Items(i).nProc +
                     QStringLiteral(" - ORIGEM: ") + origemProcessoDanfe(a.procRef.Items(i).indProc);
  // The order is fixed: tax authority text, its observations, the processes, the taxpayer's
  // observations and the free text. The "; " between entries is more than punctuation, as
  // QuebrarLinhas ends a line at each ";" and so puts the next entry on a line of its own.
  const QString notas = fisco + parteObservacoesDanfe(observacoes(a.obsFisco), mais) +
                        parteObservacoesDanfe(processos, mais) + parteObservacoesDanfe(observacoes(a.obsCont), mais) +
                        a.infCpl;
  if (!notas.isEmpty()) juntar(notas);
  return linhas;
}

void DistribuirAdicionaisDanfe(const QStringList& linhas, const TMedidasDanfe& medidas, QStringList& caixa,
                               QStringList& continuacao) {
  caixa = linhas.mid(0, medidas.LinhasAdicionais);
  continuacao.clear();
  // The rest is joined again and wrapped anew, because the continuation has its own width. The ";"
  // still in the lines keep the forced breaks alive through this second wrapping.
  if (linhas.size() > medidas.LinhasAdicionais)
    continuacao = QuebrarLinhas(linhas.mid(medidas.LinhasAdicionais).join(QString()), medidas.LarguraContinuacao);
  // The ";" may go only now that all wrapping is done; removed earlier, the entries would run
  // together in the continuation. A line that was just ";" becomes an empty line and stays.
  for (QStringList* l : {&caixa, &continuacao})
    for (QString& s : *l) s.remove(QLatin1Char(';'));
}

// --- the whole content ----------------------------------------------------------------

TConteudoDanfe MontarConteudoDanfe(const TNFe& nfe, const TOpcoesDanfe& opcoes, const TMedidasDanfe& medidas,
                                   const QDateTime& agora) {
  // The time of printing comes from the caller, not from the clock, so the same arguments give the
  // same content. It is used only in the user footer.
  TConteudoDanfe c;
  const TIde& ide = nfe.Ide;
  const TEmit& emitente = nfe.Emit;
  const TDest& dest = nfe.Dest;
  c.Chave = ChaveDaNotaDanfe(nfe);
  c.ChaveFormatada = NotaUtil::FormatarChaveAcesso(c.Chave);

  c.TextoRecibo = QStringLiteral("RECEBEMOS DE %1 OS PRODUTOS CONSTANTES DA NOTA FISCAL INDICADO AO LADO").arg(emitente.xNome);
  // A text from the settings replaces the whole summary; the one with date, recipient and total is
  // made only when that text is empty.
  if (opcoes.ExibirResumoCanhoto)
    c.ResumoCanhoto = !opcoes.ExibirResumoCanhoto_Texto.isEmpty()
                          ? opcoes.ExibirResumoCanhoto_Texto
                          : QStringLiteral("EMISSÃO: ") + DataDanfe(ide.dEmi) + QStringLiteral("  -  DEST. / REM.: ") +
                                dest.xNome + QStringLiteral("  -  VALOR TOTAL: R$ ") +
                                dinheiroDanfe(nfe.Total.ICMSTot.vNF);

  c.Numero = QStringLiteral("Nº ") + NumeroNotaDanfe(ide.nNF);
  c.Serie = QStringLiteral("SÉRIE ") + QString::number(ide.serie);
  // Only an outgoing note prints "1"; any other type prints "0".
  c.EntradaSaida = ide.tpNF == TpcnTipoNFe::tnSaida ? QStringLiteral("1") : QStringLiteral("0");

  const TEndereco& ee = emitente.EnderEmit;
  c.EmitNome = emitente.xNome;
  c.EnderecoLinha1 = ee.xLgr + numeroMaisAparadoDanfe(ee.nro) +
                     (ee.xCpl.isEmpty() ? QString() : QLatin1Char(' ') + ee.xCpl) + QStringLiteral(" - ") + ee.xBairro;
  c.EnderecoLinha2 =
      QStringLiteral("CEP: ") + FormatarCEPDanfe(ee.CEP) + QStringLiteral(" - ") + ee.xMun + QStringLiteral(" - ") + ee.UF;
  c.Telefone = QStringLiteral("TEL: ") + FormatarFoneDanfe(ee.fone);
  if (!opcoes.Fax.isEmpty()) c.Telefone += QStringLiteral(" - FAX: ") + FormatarFoneDanfe(opcoes.Fax);
  if (!opcoes.Site.isEmpty()) c.SiteEmail << opcoes.Site;
  if (!opcoes.Email.isEmpty()) c.SiteEmail << opcoes.Email;

  c.Caixa = CaixaChaveDanfe(nfe, opcoes.ProtocoloNFe, medidas.Paisagem);
  c.NatOp = ide.natOp;
  c.IE = emitente.IE;
  c.IEST = emitente.IEST;
  c.CNPJ = NotaUtil::FormatarCNPJ(emitente.CNPJCPF);

  const TEndereco& ed = dest.EnderDest;
  c.DestNome = dest.xNome;
  c.DestCnpjCpf = FormatarCnpjCpfDanfe(dest.CNPJCPF);
  c.DataEmissao = DataDanfe(ide.dEmi);
  c.DestEndereco = ed.xLgr + numeroMaisAparadoDanfe(ed.nro) + (ed.xCpl.isEmpty() ? QString() : QLatin1Char(' ') + ed.xCpl);
  c.DestBairro = ed.xBairro;
  c.DestCep = FormatarCEPDanfe(ed.CEP);
  c.DataSaida = DataDanfe(ide.dSaiEnt);
  c.DestMunicipio = ed.xMun;
  c.DestFone = FormatarFoneDanfe(ed.fone);
  c.DestUF = ed.UF;
  c.DestIE = dest.IE;
  c.HoraSaida = ide.hSaiEnt.isValid() ? ide.hSaiEnt.toString(QStringLiteral("hh:mm:ss")) : QString();

  c.Fatura = FaturaDanfe(nfe, medidas);

  const TICMSTot& t = nfe.Total.ICMSTot;
  c.Impostos = {{QStringLiteral("BASE DE CÁLCULO DO ICMS"), dinheiroDanfe(t.vBC)},
                {QStringLiteral("VALOR DO ICMS"), dinheiroDanfe(t.vICMS)},
                {QStringLiteral("BASE CÁLC. ICMS SUBSTITUIÇÃO"), dinheiroDanfe(t.vBCST)},
                {QStringLiteral("VALOR DO ICMS SUBSTITUIÇÃO"), dinheiroDanfe(t.vST)},
                {QStringLiteral("VALOR TOTAL DOS PRODUTOS"), dinheiroDanfe(t.vProd)},
                {QStringLiteral("VALOR DO FRETE"), dinheiroDanfe(t.vFrete)},
                {QStringLiteral("VALOR DO SEGURO"), dinheiroDanfe(t.vSeg)},
                {QStringLiteral("DESCONTO"), dinheiroDanfe(t.vDesc)},
                {QStringLiteral("OUTRAS DESP. ACCESS."), dinheiroDanfe(t.vOutro)},
                {QStringLiteral("VALOR DO IPI"), dinheiroDanfe(t.vIPI)},
                {QStringLiteral("VALOR TOTAL DA NOTA"), dinheiroDanfe(t.vNF)}};

  const TTransp& tr = nfe.Transp;
  static const char* const fretes[] = {"0 - EMITENTE", "1 - DESTINATÁRIO", "2 - TERCEIROS", "9 - SEM FRETE"};
  // The freight enumerator is used as a position in the table, not as the printed code: "9 - SEM
  // FRETE" sits at position 3. The enumeration and the table must keep the same order and size, or
  // the read goes to a wrong text or past the end. The texts hold accents, hence fromUtf8.
  c.ModFrete = QString::fromUtf8(fretes[int(tr.modFrete)]);
  c.TranspCnpjCpf = cnpjOuCpfAparadoDanfe(tr.Transporta.CNPJCPF);
  c.TranspNome = tr.Transporta.xNome;
  c.TranspIE = tr.Transporta.IE;
  c.TranspEndereco = tr.Transporta.xEnder;
  c.TranspMunicipio = tr.Transporta.xMun;
  c.TranspUF = tr.Transporta.UF;
  c.Placa = tr.veicTransp.placa;
  c.PlacaUF = tr.veicTransp.UF;
  // Only the first volume entry is shown. A quantity or weight of zero leaves its field blank, so
  // the page does not claim "0,000" for something that was not stated.
  if (tr.Vol.Count() > 0) {
    const TVolCollectionItem& v = tr.Vol.Items(0);
    if (v.qVol > 0) c.VolQtde = QString::number(v.qVol);
    c.VolEspecie = v.esp;
    c.VolMarca = v.marca;
    c.VolNumeracao = v.nVol;
    if (v.pesoL.DezMilesimos > 0) c.VolPesoLiquido = FormatarValorDanfe(v.pesoL.Real(), 3);
    if (v.pesoB.DezMilesimos > 0) c.VolPesoBruto = FormatarValorDanfe(v.pesoB.Real(), 3);
  }

  // The same CRT test as in ItensDanfe. The two must agree, since this flag tells which of the two
  // code columns the items have filled.
  c.CSOSN = emitente.CRT == TpcnCRT::crtSimplesNacional;
  c.Itens = ItensDanfe(nfe, opcoes.CasasQCom, opcoes.CasasVUnCom, medidas.Paisagem);

  // The service block depends on the issuer having a municipal registration, not on the amounts:
  // with one, totals of zero print as "0,00"; without one, the fields are not filled.
  c.ISSQN = !emitente.IM.isEmpty();
  if (c.ISSQN) {
    const TISSQNtot& s = nfe.Total.ISSQNtot;
    c.InscricaoMunicipal = emitente.IM;
    c.ValorServicos = dinheiroDanfe(s.vServ);
    c.BaseISSQN = dinheiroDanfe(s.vBC);
    c.ValorISSQN = dinheiroDanfe(s.vISS);
  }

  DistribuirAdicionaisDanfe(InformacoesAdicionaisDanfe(nfe, medidas), medidas, c.Adicionais, c.Continuacao);
  c.Homologacao = ide.tpAmb == TpcnTipoAmbiente::taHomologacao;
  // Without a user the whole line is left out, including the date and time of printing.
  if (!opcoes.Usuario.isEmpty())
    c.RodapeUsuario = QStringLiteral("DATA / HORA DA IMPRESSÃO: ") + DataHoraDanfe(agora) + QStringLiteral(" - ") +
                      opcoes.Usuario;
  c.RodapeSistema = opcoes.Sistema;
  return c;
}

// --- Code 128, character set C -----------------------------------------------------

const char* PadraoCode128(int simbolo) {
  // The position in the table is the symbol's value, so the order must not change. Each digit is
  // the width of a bar or a space in turn, starting with a bar. A symbol has six of them adding up
  // to 11 modules; the last one, the stop, has seven adding up to 13.
  static const char* const padroes[] = {
      "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
      "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
      "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
      "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
      "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
      "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
      "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
      "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
      "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
      "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
      "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};
  // A value outside 0 to 106 gives an empty text and not a null pointer, so ModulosCode128C can
  // walk through it without a test.
  return simbolo >= 0 && simbolo <= 106 ? padroes[simbolo] : "";
}

std::vector<int> SimbolosCode128C(const QString& digitos) {
  // Set C packs two digits into a symbol, so an odd length cannot be encoded. Such input, like an
  // empty or non-digit text, gives an empty list and therefore no bars.
  if (digitos.isEmpty() || digitos.size() % 2 != 0 || !TodosDigitos(digitos)) return {};
  std::vector<int> s{105};
  int soma = 105;
  for (int i = 0; i < digitos.size(); i += 2) {
    const int v = digitos.mid(i, 2).toInt();
    // The size of the list before the push is the weight of the pair: 1 for the first, as the
    // start symbol is already in. For "1234" the sum is 105 + 12 * 1 + 34 * 2 = 185, and 185 % 103
    // = 82, so the result is 105, 12, 34, 82, 106.
    soma += v * int(s.size());
    s.push_back(v);
  }
  s.push_back(soma % 103);
  s.push_back(106);
  return s;
}

// Flattens the symbols into one run of widths in which bar and space alternate from the first
// entry on. Six is an even number, so every symbol starts with a bar again. A key of 44 digits
// gives 25 symbols, that is 24 * 6 + 7 = 151 widths covering 277 modules.
std::vector<int> ModulosCode128C(const QString& digitos) {
  std::vector<int> m;
  for (const int simbolo : SimbolosCode128C(digitos))
    for (const char* p = PadraoCode128(simbolo); *p; ++p) m.push_back(*p - '0');
  return m;
}
