// The create-and-send operation of the issuing screen: the loaded movement
// becomes one NF-e (identification, parties, references, items with their
// taxes, totals, transport and billing), which is then previewed, sent and
// stored, issued in DPEC or FS-DA contingency, or, for a document already
// issued, reprinted.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextBrowser>

#include "nfe/dados/nfe_criacao_dados.h"
#include "nfe/dados/nfe_emissao_dados.h"
#include "nfe/dados/nfe_referencias_dados.h"
#include "nfe/danfe/danfe_rave.h"
#include "nfe/danfe/danfe_rl.h"
#include "nfe/regras/nfe_chave.h"
#include "nfe/regras/nfe_criacao_regras.h"
#include "nfe/regras/nfe_emissao_regras.h"
#include "nfe/servicos/nfe_componente.h"
#include "nfe/servicos/nfe_webservices.h"
#include "nfe/telas/nota_fiscal_eletronica.h"
#include "nfe/telas/nota_fiscal_eletronica_interno.h"
#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "schema/generico_db.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/variaveis.h"

namespace {

// The credit line the DANFE prints.
const QString kSistemaDanfeCriacao = QStringLiteral("Varnel - www.varnel.com.br");

QString digitosCriacaoNfe(const QString& texto) { return RotinasTexto::SoNumeros(texto).trimmed(); }

// An inscription keeps "ISENTO" whole; otherwise its digits.
QString inscricaoCriacaoNfe(const QString& texto) {
  return texto.toUpper().contains(QLatin1String("ISENTO")) ? texto.trimmed() : digitosCriacaoNfe(texto);
}

QDateTime dataCriacaoNfe(const QString& texto) {
  const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

double valorCampoNfe(const QLineEdit* e) { return RotinasNumero::TextoParaValor(e->text()); }

// The status the send leaves: cleared whatever way the operation ends.
struct LimparNumeroDanfeCriacao {
  ~LimparNumeroDanfeCriacao() {
    if (Variaveis) Variaveis->NumeroDanfeZ = QString();
  }
};

}  // namespace

void TNotaFiscalEletronica::btnCriarEnviarClick(QObject* remetente) {
  if (m_criandoNfe) return;  // a status query that finds no stored note does not start another
  m_criandoNfe = true;
  struct Fim {
    bool& f;
    ~Fim() { f = false; }
  } fim{m_criandoNfe};
  const LimparNumeroDanfeCriacao limpar;
  try {
    criarEnviarNfe(remetente ? remetente : btnCriarEnviar);
  } catch (const ErroBanco& e) {
    NfeTela::MostrarErro(e.Mensagem);
  } catch (const EVnlNFeException& e) {
    NfeTela::MostrarErro(e.Mensagem());
  } catch (const EAbort&) {
    // The user was told.
  }
}

bool TNotaFiscalEletronica::pararCriacaoNfe(const QString& texto, const QString& titulo) {
  MostrarMensagem(NfeTela::Mensagem(texto), titulo, QStringLiteral("OK"), 0, CorMensagem::Vermelho);
  DbgNFE->setFocus();
  return false;
}

void TNotaFiscalEletronica::criarEnviarNfe(QObject* remetente) {
  TFormProceda& hub = AtalhosHub::hub();
  TConexao& rede = hub.VarnelRede;
  const bool previa = remetente == btnVisualizarNfe;
  const bool envioComplementar = remetente == DanfEnviarComplementar;

  // 1, 2, 3: the object, the correction letter, the movement reloaded.
  QString objeto;
  if (CknumPedido->isChecked()) objeto = NfeCriacaoDados::LerObjeto(rede, EdtEmpresa->text(), EdtNumeroDocumento->text());
  if (RdNotaCartaDeCorrecao->isChecked()) {
    EnviarCartaCorrecao();
    return;
  }
  if (!RdNotaComplementar->isChecked()) RecarregarMovimentoDanfe();
  hub.Aviso(QString());

  const QString empresa = EdtEmpresa->text();
  const QString documento = EdtNumeroDocumento->text();
  const QString tabela = EdtArquivo->text();
  const QString itens = tabela + QStringLiteral("det");

  // 4, 5: a document already issued is only reprinted.
  if (EdtNumeroNF->text().toLongLong() > 0) {
    QString chave;
    ChaveDanfe(empresa, documento, EdtNumeroNF->text(), chave);
    if (chave == QLatin1String("()")) {
      // A row without key nor status: the authorised file kept in the backup
      // folder gives it back.
      const QString arquivo = hub.BackupXmlNfe(EdtNumeroNF->text());
      if (!arquivo.isEmpty())
        RegistrarDanfeBackup(arquivo, empresa, EdtClienteBase->text(), EdtNumeroNF->text(), documento,
                             hub.NumeroCaixa.Text);
    } else if (!chave.isEmpty()) {
      const QString danfe = chave.left(chave.indexOf(QLatin1Char('(')));
      m_lerLista = [danfe] { return NfeEmissaoDados::ListarDanfePorChave(AtalhosHub::hub().VarnelRede, danfe); };
      AtualizarListaDanfe();
    }
    const TLinhaListaNfe* sel = LinhaSelecionada();
    const bool emitida = sel && sel->Linha.Autorizacao != QStringLiteral("Pendente Autorização") &&
                         sel->Linha.Autorizacao != QLatin1String("DPEC");
    if (emitida && !envioComplementar) {
      reimprimirNfe(sel->Linha);
      return;
    }
  }

  // 6: PIS and COFINS codes required.
  if (hub.OpcaoAtiva(QStringLiteral("nfeexigepiscofins")) &&
      NfeCriacaoDados::LinhaSemPisCofins(rede, itens, empresa, documento)) {
    pararCriacaoNfe(QStringLiteral(", existem lançamentos sem definição de código Pis ou cofins, foi configurado que não "
                                   "é possível emitir NFE sem esses códigos!"));
    return;
  }
  // The forms without transmission are refused before a number is taken.
  const int forma = qMax(0, rgFormaEmissao->checkedId());
  if (NfeEmissao::FormaEmissaoRecusada(forma)) {
    pararCriacaoNfe(QStringLiteral(", as opções para uso disponibilizada pelo sistema é NORMAL, DPEC ou FSDA!"));
    return;
  }

  // 7: numbering (never for the preview); the number stays consumed.
  if (EdtNumeroNF->text().toLongLong() == 0 && !previa) {
    const QString numero = hub.ProximoNumero(empresa, QStringLiteral("NFE"), tabela);
    EdtNumeroNF->setText(numero);
    NfeCriacaoDados::Numerar(rede, tabela, EdtRecno->text(),
                             RotinasNumero::ZerosEsquerda(numero.toLongLong(), 6), documento, empresa);
  }

  // 8: contingency confirmed and logged.
  if (forma != 0) {
    if (MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", a forma de emissão fiscal está para [contingência] desta forma "
                                                         "o prazo para posterior envio à sua secretaria estadual é de total "
                                                         "responsabilidade do emitente, deseja continuar?")),
                        kResponda, QStringLiteral("?"), 0, CorMensagem::Amarelo) != QLatin1String("SIM")) {
      DbgNFE->setFocus();
      return;
    }
    hub.RegistraLog(QStringLiteral("NFE"), QStringLiteral("Usuário ") + hub.ApelidoUsuario.Text +
                                               QStringLiteral(" Confirmou a utilização do modo Contingência para a nota de "
                                                              "número [") +
                                               EdtNumeroNF->text() +
                                               QStringLiteral("], ciente que seu posterior envio a sua secretaria estadual "
                                                              "de origem é de sua inteira responsabilidade!"));
  }

  // 9: one note.
  VnlNFe1->NotasFiscais.Clear();
  NotaFiscal& nota = VnlNFe1->NotasFiscais.Add();
  if (!montarNfe(nota.NFe, objeto, forma)) return;
  if (VnlNFe1->DANFE()) VnlNFe1->DANFE()->Sistema = kSistemaDanfeCriacao;
  VnlNFeDANFERave1->Sistema = kSistemaDanfeCriacao;
  VnlNFeDANFeRL1->Sistema = kSistemaDanfeCriacao;
  enviarNfeCriada(previa, forma);
}

bool TNotaFiscalEletronica::montarNfe(TNFe& nfe, const QString& objeto, int forma) {
  TFormProceda& hub = AtalhosHub::hub();
  TConexao& rede = hub.VarnelRede;
  const QString empresa = EdtEmpresa->text();
  const QString documento = EdtNumeroDocumento->text();
  const QString tabela = EdtArquivo->text();
  const QString itens = tabela + QStringLiteral("det");
  const QString tipo = documento.left(2);

  // 10: transport.
  const TDadosNFCriacao dados = NfeCriacaoDados::LerDadosNF(hub.VarnelLocal);
  nfe.Transp.modFrete = RdDestinatario->isChecked() ? TpcnModalidadeFrete::mfContaDestinatario
                                                    : TpcnModalidadeFrete::mfContaEmitente;
  if (!dados.Nome.trimmed().isEmpty()) {
    if (const std::optional<TTransportadoraNfe> t = NfeCriacaoDados::LerTransportadora(rede, dados.Nome)) {
      TTransporta& tr = nfe.Transp.Transporta;
      tr.xNome = dados.Nome;
      tr.CNPJCPF = t->Cnpj.trimmed();
      tr.xEnder = t->Endereco;
      tr.xMun = t->Municipio;
      tr.UF = t->Uf2;
      tr.IE = t->Inscricao;
      nfe.Transp.veicTransp.placa = RotinasTexto::TextoMaiusculo(t->Placa);
      nfe.Transp.veicTransp.UF = t->Uf;
    }
  }

  // 11: identification.
  const TCabecalhoCriacaoNfe cab = NfeCriacaoDados::LerCabecalho(rede, tabela, empresa, documento);
  TIde& ide = nfe.Ide;
  // The note's field takes 60 characters; the register's text may be longer.
  ide.natOp = NfeCriacaoDados::NaturezaOperacao(rede, EdtCfop->text()).trimmed().left(60);
  ide.nNF = ide.cNF = EdtNumeroNF->text().toInt();
  ide.serie = cab.Serie;
  ide.dEmi = dataCriacaoNfe(EdtDataEmissao->text());
  ide.dSaiEnt = dataCriacaoNfe(EdtDataSaida->text());
  const QTime hora = QTime::fromString(EdtHoraSaida->text().trimmed(), QStringLiteral("hh:mm"));
  ide.hSaiEnt = QDateTime(QDate(1899, 12, 30), hora.isValid() ? hora : QTime(0, 0));
  // The state's code is the issuer's state's (not the first digits of a
  // city code that may be missing).
  ide.cUF = qMax(0, NotaUtil::UFparaCodigo(edtEmitUF->text().trimmed().toUpper()));
  ide.cMunFG = digitosCriacaoNfe(edtEmitCodCidade->text()).toInt();
  ide.tpNF = NfeCriacao::DocumentoDeEntrada(documento) ? TpcnTipoNFe::tnEntrada : TpcnTipoNFe::tnSaida;
  static const TpcnTipoEmissao kFormasCriacao[] = {TpcnTipoEmissao::teNormal, TpcnTipoEmissao::teContingencia,
                                                   TpcnTipoEmissao::teSCAN, TpcnTipoEmissao::teDPEC,
                                                   TpcnTipoEmissao::teFSDA};
  ide.tpEmis = kFormasCriacao[qBound(0, forma, 4)];
  ide.tpAmb = rgTipoAmb->checkedId() == 1 ? TpcnTipoAmbiente::taHomologacao : TpcnTipoAmbiente::taProducao;

  // 12: contingency data.
  if (forma != 0) {
    if (EdtMotivoContingencia->text().trimmed().isEmpty())
      return pararCriacaoNfe(QStringLiteral(", para contingência é necessário preencher o motivo, data e hora que entrou em "
                                            "contingência. Operação abortada!"),
                             kAtencao);
    const QDateTime inicio =
        QDateTime::fromString(EdtDataHoraContingencia->text().trimmed(), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    if (!inicio.isValid())
      return pararCriacaoNfe(QStringLiteral(", a data e hora de entrada em contingência [") +
                             EdtDataHoraContingencia->text() + QStringLiteral("] não é válida. Operação abortada!"));
    ide.dhCont = inicio;
    ide.xJust = EdtMotivoContingencia->text();
  }

  // 13: the complemented note.
  if (RdNotaComplementar->isChecked()) {
    ide.finNFe = TpcnFinalidadeNFe::fnComplementar;
    TNFrefCollectionItem& r = ide.NFref.Add();
    r.refNFe = ChaveReferenciada;
    r.RefNF.modelo = 1;
    r.RefNF.serie = 1;
  }

  // 14: referenced documents.
  if (!NfeReferenciasDados::TabelaExiste(rede)) TGenericoDb().CriaNfeConhecimento();
  const QList<TReferenciaNfe> referencias = NfeReferenciasDados::Listar(rede, empresa, documento);
  if (referencias.size() > 5000) {
    MostrarMensagem(QStringLiteral("Quantidade máxima de ocorrências de NFref atingido."), QStringLiteral("Atenção!"),
                    QStringLiteral("OK"));
    return false;
  }
  for (const TReferenciaNfe& ref : referencias) {
    TNFrefCollectionItem& r = ide.NFref.Add();
    const QString t = ref.Tipo.trimmed();
    if (!ref.ChvAcesso.trimmed().isEmpty()) {
      r.refNFe = ref.ChvAcesso.trimmed();
    } else if (t == QLatin1String("Nota Fiscal")) {
      r.RefNF.cUF = NotaUtil::UFparaCodigo(ref.Uf);
      r.RefNF.AAMM = ref.MesEmis;
      r.RefNF.CNPJ = RotinasTexto::SoNumeros(ref.Cnpj, 14).trimmed();
      r.RefNF.modelo = 1;
      r.RefNF.serie = 1;
      r.RefNF.nNF = ref.NumeroNf.toInt();
    } else if (t == QLatin1String("Produtor")) {
      r.RefNFP.cUF = NotaUtil::UFparaCodigo(ref.Uf);
      r.RefNFP.AAMM = ref.MesEmis;
      r.RefNFP.CNPJCPF = ref.Cnpj;
      r.RefNFP.IE = ref.InscEstadual;
      r.RefNFP.modelo = ref.Modelo;
      r.RefNFP.serie = ref.Serie.toInt();
      r.RefNFP.nNF = ref.NumeroNf.toInt();
    } else if (t == QLatin1String("Cupom")) {
      bool ok = false;
      r.RefECF.modelo = StrToECFModRef(ok, ref.Modelo.trimmed());
      r.RefECF.nECF = ref.NumEcf;
      r.RefECF.nCOO = ref.NumCoo;
    }
  }

  // 15: issuer.
  TEmit& em = nfe.Emit;
  em.CNPJCPF = digitosCriacaoNfe(edtEmitCNPJ->text());
  em.IE = inscricaoCriacaoNfe(edtEmitIE->text());
  if (!edtEmitIESubstituicao->text().trimmed().isEmpty()) em.IEST = digitosCriacaoNfe(edtEmitIESubstituicao->text());
  em.xNome = edtEmitRazao->text();
  em.xFant = edtEmitFantasia->text();
  em.EnderEmit.fone = edtEmitFone->text();
  em.EnderEmit.CEP = digitosCriacaoNfe(edtEmitCEP->text()).toInt();
  em.EnderEmit.xLgr = edtEmitLogradouro->text();
  em.EnderEmit.nro = edtEmitNumero->text();
  em.EnderEmit.xCpl = edtEmitComp->text();
  em.EnderEmit.xBairro = edtEmitBairro->text();
  em.EnderEmit.xMun = edtEmitCidade->text();
  em.EnderEmit.UF = edtEmitUF->text();
  em.EnderEmit.cMun = digitosCriacaoNfe(edtEmitCodCidade->text()).toInt();
  em.CRT = NfeCriacao::CrtDoCodigo(EdtCRTCodigo->text());

  // 16: recipient.
  TDest& de = nfe.Dest;
  if (!digitosCriacaoNfe(EdtClienteCnpj->text()).isEmpty()) {
    de.CNPJCPF = digitosCriacaoNfe(EdtClienteCnpj->text());
    de.IE = inscricaoCriacaoNfe(EdtClienteInscricao->text());
  } else {
    de.CNPJCPF = digitosCriacaoNfe(EdtClienteCpf->text());
  }
  TEndereco& ed = de.EnderDest;
  ed.CEP = digitosCriacaoNfe(EdtClienteCep->text()).toInt();
  ed.xLgr = EdtClienteEndereco->text();
  ed.nro = EdtClienteNumero->text();
  ed.xCpl.clear();
  ed.xBairro = EdtClienteBairro->text();
  ed.cMun = digitosCriacaoNfe(EdtClienteCodigoCidade->text()).toInt();
  ed.xMun = EdtClienteCidade->text();
  ed.UF = EdtClienteUf->text();
  ed.fone = EdtClienteTelefone->text();
  de.xNome = EdtClienteRazaoSocial->text();
  de.Email = EdtClienteEmail->text();
  // Brazil is 1058 whatever the country table holds; another country needs
  // its code there.
  const QString pais = EdtClientePais->text().trimmed();
  const std::optional<int> codigoPais = NfeCriacao::CodigoPaisDoDestinatario(
      pais, NfeCriacao::DestinatarioNoExterior(pais) ? NfeCriacaoDados::CodigoPais(rede, pais) : std::nullopt);
  ed.xPais = pais.isEmpty() ? QStringLiteral("BRASIL") : pais;
  ed.cPais = codigoPais.value_or(0);
  // What the layout needs of the parties, all named in one message before
  // anything is built further, signed or sent.
  if (const QStringList faltas = NfeCriacao::FaltasDasPartes(nfe); !faltas.isEmpty())
    return pararCriacaoNfe(QStringLiteral(", a nota não pode ser gerada: faltam ") + faltas.join(QStringLiteral("; ")) +
                               QStringLiteral(". Preencha-os (o código IBGE da cidade na tabela de cidades ou na aba "
                                              "Dados) e gere a nota novamente. Operação abortada!"),
                           kAtencao);

  // 17, 19: lines, their freight shares and the document's line total.
  const QList<NfeCriacao::TLinhaNfe> linhas =
      NfeCriacaoDados::LerLinhas(rede, itens, empresa, documento, EdtOrdem->text());
  const bool freteDasLinhas = EdtFreteValor->isReadOnly();
  const double freteDigitado = valorCampoNfe(EdtFreteValor);
  const QList<double> partesFrete =
      !freteDasLinhas && freteDigitado > 0 ? NfeCriacao::RatearFrete(freteDigitado, int(linhas.size())) : QList<double>();

  // 18: export.
  if (EdtCfop->text().startsWith(QLatin1Char('7'))) {
    nfe.exporta.UFembarq = ExportarEdtUF->text();
    nfe.exporta.xLocEmbarq = ExportarEdtLocalEmbarq->text();
  }

  NfeCriacao::TContextoNfe c;
  c.Numero = documento;
  c.Crt = em.CRT;
  c.Exterior = NfeCriacao::DestinatarioNoExterior(EdtClientePais->text());
  c.NotaNormal = RdNotaNormal->isChecked();
  c.Complementar = RdNotaComplementar->isChecked();
  c.DescricaoResumida = CkDescResumida->isChecked();
  c.FormulaPersonalizada = hub.OpcaoAtiva(QStringLiteral("usarformulapersonalizadaicm"));
  const bool cpf = !EdtClienteCpf->text().trimmed().isEmpty();
  NfeCriacao::TTotaisEntrada totais;
  {
    TConsulta q(&rede);
    q.SetSQL(QStringLiteral("select atividadenfeipibaseicms from configgeral limit 1"));
    q.Open();
    const QString atividades = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    totais.AtividadeListada =
        !AtividadeDestinatario.trimmed().isEmpty() && atividades.contains(AtividadeDestinatario.trimmed());
  }
  totais.OpcaoIpiNaBase = hub.OpcaoAtiva(QStringLiteral("NfeBaseCalculocomIpi"), empresa);
  totais.OpcaoAtividadeIpi = hub.OpcaoAtiva(QStringLiteral("atividadenfeipibaseicms"), empresa);
  totais.DestinatarioCpf = cpf;
  c.IpiNaBase = (totais.OpcaoIpiNaBase && cpf) || totais.AtividadeListada;
  c.BaseComFrete = hub.OpcaoAtiva(QStringLiteral("nfebasecalculocomfrete"), empresa);
  c.BaseComAcrescimo = hub.OpcaoAtiva(QStringLiteral("nfebasecalculocomacrescimo"), empresa);
  c.IcmsRetido = hub.OpcaoAtiva(QStringLiteral("CalcularIcmsRetido"), empresa);
  c.DestacarIcmsNormal = hub.OpcaoAtiva(QStringLiteral("nfedestacaricmsnormal"), empresa);
  c.ImportacaoAlternativa = hub.OpcaoAtiva(QStringLiteral("nfecalcimportacaoalternativo"), empresa);
  c.AcrescimoTotal = valorCampoNfe(EdtAcrescimoTotal);
  c.ValorImportacao = valorCampoNfe(EdtValorImportacao);
  for (const NfeCriacao::TLinhaNfe& l : linhas) c.TotalLinhas += l.Total;
  c.SomaTotaisTodas = NfeCriacaoDados::SomarTotaisTodas(rede, itens, empresa, documento);
  c.FreteCabecalho = cab.Frete;

  // 20: the items.
  NfeCriacao::TSomasNfe somas;
  const bool declaracao = NfeCriacao::DocumentoComDeclaracao(documento) && c.Exterior;
  int adicao = 0;
  for (int i = 0; i < linhas.size(); ++i) {
    const NfeCriacao::TLinhaNfe& l = linhas[i];
    const QString doItem = QStringLiteral(", Verifique o item de código interno [") + l.Codigo + QStringLiteral("] ");
    if (cab.DescontoTotal > 0 && l.VlDesconto > 0)
      return pararCriacaoNfe(QStringLiteral(", quando houver desconto ele deve ser informado no item ou no total da nota "
                                            "nao pode ser lançado nas 2 situações. Operação abortada!"),
                             kAtencao);
    if (const QString problema = NfeCriacao::ProblemaDaLinha(l, c); !problema.isEmpty())
      return pararCriacaoNfe(problema, kAtencao);
    TDetCollectionItem& item = nfe.Det.Add();
    TProd& p = item.Prod;
    const int cfop = NfeCriacao::CfopDaLinha(l.Natureza, EdtCfop->text());
    p.CFOP = QString::number(cfop);
    const std::optional<TProdutoFiscalNfe> produto = NfeCriacaoDados::ProdutoFiscal(rede, empresa, l.Codigo);
    if (NfeCriacao::CfopDeCombustivel(cfop)) {
      const QString anp = produto ? produto->CodigoAnp.trimmed() : QString();
      bool ok = false;
      const int codigo = anp.toInt(&ok);
      if (!ok)
        return pararCriacaoNfe(doItem + QStringLiteral("ele está sem o código ANP numérico [") + anp +
                                   QStringLiteral("] no cadastro de estoque. Operação abortada!"),
                               kAtencao);
      p.comb.cProdANP = codigo;
      p.comb.UFcons = EdtClienteUf->text();
    }
    NfeCriacao::PreencherProduto(item, l, c, somas);
    if (CknumPedido->isChecked()) p.xPed = objeto;
    p.nItem = i + 1;
    if (freteDasLinhas)
      p.vFrete = TMoeda::DeReal(l.ValorFrete);
    else if (i < partesFrete.size())
      p.vFrete = TMoeda::DeReal(partesFrete[i]);
    if (produto) {
      p.NCM = digitosCriacaoNfe(produto->Ncm);
      if (!NfeCriacao::NcmValido(p.NCM))
        return pararCriacaoNfe(
            doItem +
                QStringLiteral("ele está com o tamanho do código NCM diferente do permitido(2 ou 8) ou em branco, Vá no "
                               "cadastro de estoque localize o produto e na aba fiscal preencha ou corrija o NCM! em caso de "
                               "ítem de Nota Fiscal Eletrônica NT 2010/001 Pág. 4 / 9 serviço ou ítem que não tenha produto "
                               "(Ex. transferência de crédito, crédito do ativo imobilizado, etc.), informar o código 00 "
                               "(zeros) (v2.0). Operação abortada!"),
            kAtencao);
    }
    if (declaracao) {
      TDICollectionItem& di = p.DI.Add();
      di.nDi = EdtDeclaNumerodi->text();
      di.dDi = dataCriacaoNfe(EdtDeclaDatadi->text());
      di.xLocDesemb = EdtDeclaLocal->text();
      di.UFDesemb = EdtDeclaUF->text();
      di.dDesemb = dataCriacaoNfe(EdtDeclaDataDesem->text());
      di.cExportador = EdtDeclaCodExportador->text();
      TAdiCollectionItem& a = di.adi.Add();
      a.nAdicao = a.nSeqAdi = ++adicao;
      const QString fabricante = produto ? produto->CodigoFabricanteImportacao.trimmed() : QString();
      a.cFabricante = fabricante.isEmpty() ? EdtCodigoFabricante->text() : fabricante;
      // The line keeps its discount per unit.
      a.vDescDI = TMoeda::DeReal(l.Qtde * l.VlDesconto);
    }
    if (CkVendaVeiculos->isChecked()) p.veicProd = TveicProd{};
    if (l.SitTrib.trimmed().isEmpty())
      return pararCriacaoNfe(doItem + QStringLiteral("ele está sem o código tributário! Operação abortada!"), kAtencao);
    if (tipo != QLatin1String("FR") &&
        !ValidarCodigoTributario(RotinasNumero::TextoGeral(l.Icms), RotinasNumero::TextoGeral(l.IcmsSubstituicao),
                                 RotinasNumero::TextoGeral(l.Mva), l.SitTrib, l.Codigo,
                                 l.Natureza.trimmed().isEmpty() ? EdtCfop->text() : l.Natureza, TpNFToStr(ide.tpNF)))
      return false;
    std::optional<NfeCriacao::TFormulaLinha> formula;
    if (c.FormulaPersonalizada) formula = NfeCriacaoDados::FormulaDaLinha(rede, itens, l.Recno);
    if (const QString regime = NfeCriacao::CalcularImpostos(item, l, c, formula ? &*formula : nullptr, somas);
        !regime.isEmpty())
      return pararCriacaoNfe(regime, kAtencao);
    if (c.Complementar) {
      TICMS& primeiro = nfe.Det.Items(0).Imposto.ICMS;
      primeiro.vBC = TMoeda::DeReal(valorCampoNfe(edtBaseCalcIcms));
      primeiro.vICMS = TMoeda::DeReal(valorCampoNfe(edtValoricms));
      primeiro.vBCST = TMoeda::DeReal(valorCampoNfe(EdtBaseCalcIcmsSt));
      primeiro.vICMSST = TMoeda::DeReal(valorCampoNfe(edtValoricmsSt));
    }
  }

  // 21: totals.
  const TotaisIcms documentoIcms = TGenericoDb().CalcularIcms(itens, EdtClienteBase->text(), empresa, documento,
                                                              EdtAcrescimoTotal->text(), EdtValorImportacao->text());
  if (!documentoIcms.Calculado) return false;
  lerDadosNF();
  totais.CodigoCrt = EdtCRTCodigo->text();
  totais.Documento = documentoIcms;
  totais.DescontoCabecalho = cab.DescontoTotal;
  totais.TotalCabecalho = cab.Total;
  totais.Frete = freteDigitado;
  totais.FreteDasLinhas = freteDasLinhas;
  totais.Importacao = valorCampoNfe(EdtImportacao);
  totais.UltimaLinhaImportacao =
      !linhas.isEmpty() && QStringLiteral("2F8").contains(linhas.last().Tipo) && !linhas.last().Tipo.isEmpty();
  totais.CompBaseIcms = valorCampoNfe(edtBaseCalcIcms);
  totais.CompValorIcms = valorCampoNfe(edtValoricms);
  totais.CompBaseSt = valorCampoNfe(EdtBaseCalcIcmsSt);
  totais.CompValorSt = valorCampoNfe(edtValoricmsSt);
  totais.CompIpi = valorCampoNfe(EdtValorIPI);
  totais.CompTotal = valorCampoNfe(EdtTotalNota);
  totais.CompFrete = valorCampoNfe(EdtFreteValorComplementar);
  NfeCriacao::PreencherTotais(nfe.Total.ICMSTot, totais, c, somas);

  // 22: additional information.
  if (hub.OpcaoAtiva(QStringLiteral("nfeobservacaopadrao"), empresa)) {
    const QString texto = NfeCriacao::ObservacaoCreditoSimples(
        NfeCriacaoDados::LerCabecalho(rede, tabela, empresa, documento).Observacao, documentoIcms.ValorIcms,
        somas.PrimeiraAliquota);
    NfeCriacaoDados::GravarObservacao(rede, tabela, EdtRecno->text(), texto);
    nfe.InfAdic.infCpl = texto;
  } else {
    nfe.InfAdic.infCpl = MemoObservacao->toPlainText();
  }

  // 23: ST with IPI needs the retained ICMS.
  if (documentoIcms.ValorIpi > 0 && somas.BaseStVendas > 0 && !c.IcmsRetido)
    MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", utilizando ICMS-ST, IPI e não marcada a opção (Calcular ICMS "
                                                     "Retido) o retorno da secretaria será: Total da BC ICMS-ST difere do "
                                                     "somatório.")),
                    kAtencao, QStringLiteral("OK"));

  // 24: volume and billing.
  TVolCollectionItem& vol = nfe.Transp.Vol.Add();
  vol.nVol = dados.Numero;
  if (dados.Qtde.trimmed().isEmpty()) {
    MostrarMensagem(QStringLiteral("Campo TRANSQTDE vazio."), QStringLiteral("Atenção!"), QStringLiteral("OK"));
    return false;
  }
  vol.qVol = int(RotinasNumero::TextoParaValor(dados.Qtde));
  vol.esp = dados.Especie;
  vol.marca = dados.Marca;
  const auto peso = [](QString t) {
    const qsizetype ponto = t.indexOf(QLatin1Char('.'));
    if (ponto >= 0) t[ponto] = QLatin1Char(',');
    return TMoeda::DeReal(RotinasNumero::TextoParaValor(t));
  };
  vol.pesoL = peso(dados.PesoLiquido);
  vol.pesoB = peso(dados.PesoBruto);

  const QList<TParcelaNfe> parcelas = NfeCriacaoDados::LerParcelas(rede, EdtClienteBase->text(), documento);
  ide.indPag = TpcnIndicadorPagamento::ipOutras;
  if (!parcelas.isEmpty() && parcelas.first().Paga) ide.indPag = TpcnIndicadorPagamento::ipVista;
  for (const TParcelaNfe& p : parcelas) {
    if (!p.Paga) ide.indPag = TpcnIndicadorPagamento::ipPrazo;
    TDupCollectionItem& dup = nfe.Cobr.Dup.Add();
    dup.nDup = NfeCriacao::NumeroDuplicata(p.Documento);
    dup.dVenc = p.Vencimento.isValid() ? QDateTime(p.Vencimento, QTime(0, 0)) : QDateTime();
    const double valor = hub.TaxaAdministracao(p.FormaPagamento, QString::number(p.Recno),
                                               p.ValorPrevisto, QStringLiteral("select * from recpag"));
    if (!(valor > 0)) {
      MostrarMensagem(QStringLiteral("Valor previsto da duplicato incorreto ou forma de pagamento associada não encontrada "
                                     "!!!."),
                      QStringLiteral("Atenção!"), QStringLiteral("OK"));
      return false;
    }
    dup.vDup = TMoeda::DeReal(valor);
  }
  if (CkInforDuplicata->isChecked() && !parcelas.isEmpty()) {
    const TICMSTot& t = nfe.Total.ICMSTot;
    nfe.Cobr.Fat.nFat = documento;
    nfe.Cobr.Fat.vOrig = TMoeda::DeDezMilesimos(t.vNF.DezMilesimos + t.vDesc.DezMilesimos);
    nfe.Cobr.Fat.vDesc = t.vDesc;
    nfe.Cobr.Fat.vLiq = t.vNF;
  }
  return true;
}

void TNotaFiscalEletronica::reimprimirNfe(const TLinhaDanfe& linha) {
  TLinhaDanfe l = linha;
  if (l.Xmlx.isEmpty()) l.Xmlx = NfeEmissaoDados::XmlDaDanfe(AtalhosHub::hub().VarnelRede, l.Recno);
  if (!carregarXmlArmazenado(l)) return;
  if (VnlNFe1->DANFE()) VnlNFe1->DANFE()->Sistema = kSistemaDanfeCriacao;
  VnlNFe1->NotasFiscais.Imprimir();
}

void TNotaFiscalEletronica::enviarNfeCriada(bool previa, int forma) {
  TFormProceda& hub = AtalhosHub::hub();
  TConexao& rede = hub.VarnelRede;
  auto* ws = dynamic_cast<TWebServices*>(&VnlNFe1->WebServices());
  MemoResp->clear();
  if (Variaveis) Variaveis->NfeDuplicidadeZ = QString();

  if (previa) {
    VnlNFe1->NotasFiscais.GerarNFe();
    VnlNFe1->NotasFiscais.Imprimir();
    DbgNFE->setFocus();
    return;
  }

  const QString empresa = EdtEmpresa->text();
  const QString documento = EdtNumeroDocumento->text();
  if (forma == 0) {
    ApagaTodosXml(QStringLiteral("nfe"));
    RegistrarPendente();
    // A note not authorised always leaves its reason for the message below.
    try {
      if (!VnlNFe1->Enviar(0, true) && Variaveis && Variaveis->NfeErroZ.isEmpty())
        Variaveis->NfeErroZ = QStringLiteral("A NF-e não foi autorizada.");
    } catch (const EVnlNFeException& e) {
      if (Variaveis && Variaveis->NfeErroZ.isEmpty()) Variaveis->NfeErroZ = e.Mensagem();
    }
    RegistrarPendente();
    const bool assinada = Variaveis && !RotinasTexto::SoNumeros(Variaveis->NumeroDanfeZ).trimmed().isEmpty();
    if (RdNotaNormal->isChecked()) {
      AbrirListaDanfe();
      const TLinhaListaNfe* sel = LinhaSelecionada();
      const bool pendente = sel && sel->Linha.Autorizacao.contains(QLatin1String("pendente"), Qt::CaseInsensitive);
      const bool duplicidade = Variaveis && Variaveis->NfeDuplicidadeZ == QLatin1String("S");
      // A note that never got its key cannot be queried, nor one that was
      // never posted (it failed the schema): the authority cannot know it
      // and would answer "não consta", shown as a rejection before the
      // note's own errors. Its errors are shown.
      if ((duplicidade || pendente) && assinada && VnlNFe1->LoteTransmitido()) {
        // The query loads the stored note; the sent one comes back after it.
        const QString enviada = VnlNFe1->NotasFiscais.Items(0).GerarXml();
        btnConsultarClick();
        CarregarXmlTexto(enviada);
      }
      MostrarErroNfe();
    } else {
      if (const TLinhaListaNfe* sel = LinhaSelecionada())
        NfeCriacaoDados::MarcarReferenciada(rede, EdtArquivo->text(), EdtRecno->text(), sel->Linha.NotaFiscal);
      m_lerLista = nullptr;
      AtualizarListaDanfe();
      MostrarErroNfe();
    }
    MemoResp->setPlainText(ws ? ws->RetRecepcao.Resultado : QString());
    bool parar = false;
    const QString status = TestaXmL(QString(), MemoResp->toPlainText(), &parar);
    if (status != QLatin1String("0") && VnlNFe1->NotasFiscais.Count() > 0) {
      NfeEmissaoDados::CarimbarMovimento(rede, EdtArquivo->text(), EdtRecno->text(), Relogio());
      const QList<TLinhaDanfe> lista = NfeEmissaoDados::ListarDanfe(rede, empresa, documento);
      AbrirListaDanfe();
      if (!lista.isEmpty()) {
        NotaFiscal& n = VnlNFe1->NotasFiscais.Items(0);
        const QString pasta = hub.PastaPrograma() + QStringLiteral("/nfe/Backup");
        QDir().mkpath(pasta);
        n.SalvarXml(pasta + QLatin1Char('/') + lista.first().Danfe + QStringLiteral(".xml"));
        NfeEmissaoDados::AtualizarDanfe(rede, lista.first().Recno, n.GerarXml(), status);
      }
    }
  } else if (forma == 3) {
    if (!ws) return;
    try {
      ws->EnvDPEC.Executar();
    } catch (const EVnlNFeException& e) {
      NfeTela::MostrarErro(e.Mensagem());
    }
    const QString registro = ws->EnvDPEC.nRegDPEC;
    const QString quando = ws->EnvDPEC.dhRegDPEC.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    if (VnlNFe1->DANFE()) VnlNFe1->DANFE()->ProtocoloNFe = registro + QLatin1Char(' ') + quando;
    if (registro.trimmed().isEmpty()) {
      // Nothing was registered: nothing is recorded either.
      MostrarMensagem(NfeTela::Mensagem(QStringLiteral(", não foi possivél gerar a nota em modo Contingência!")), kAtencao,
                      QStringLiteral("OK"), 0, CorMensagem::Vermelho);
      return;
    }
    VnlNFe1->NotasFiscais.Assinar();
    VnlNFe1->NotasFiscais.Validar();
    MostrarMensagem(
        NfeTela::Mensagem(QStringLiteral(", gerado nota em ") + quando + QLatin1Char(' ') + registro +
                          QStringLiteral(" DPEC – Declaração Prévia de Emissão em Contingência – é alternativa de emissão "
                                         "de NF-e em contingência com o registro prévio do resumo das NF-e emitidas. O "
                                         "registro prévio das NF-e permite a impressão do DANFE em papel comum. A validade "
                                         "do DANFE está condicionada à posterior transmissão da NF-e para a SEFAZ de "
                                         "Origem. Fique atento para o prazo legal de transmissão que é de sua "
                                         "responsabilidade.")),
        kAtencao, QStringLiteral("OK"), 0, CorMensagem::Verde);
    MemoResp->setPlainText(ws->EnvDPEC.Resultado);
    VnlNFe1->NotasFiscais.Imprimir();
  } else {
    VnlNFe1->NotasFiscais.Assinar();
    VnlNFe1->NotasFiscais.SalvarArquivos();
    MostrarMensagem(
        NfeTela::Mensagem(
            QStringLiteral(", Gerado nota em FS-DA - Contingência com uso do Formulário de Segurança para impressão de "
                           "Documento Auxiliar do Documento Fiscal eletrônico – FS-DA – é um modelo operacional similar ao "
                           "modelo operacional da contingência com uso de Formulário de Segurança – FS, A única diferença "
                           "é a substituição do FS pelo FS-DA. O FS-DA foi criado para aumentar a capilaridade dos pontos "
                           "de venda do Formulário de Segurança com a criação da figura do estabelecimento distribuidor do "
                           "FS-DA que poderá adquirir FS-DA dos fabricantes para distribuir para os emissores de NF-e de "
                           "sua região.Fique atento para o prazo legal de transmissão que é de sua responsabilidade.Gerado "
                           "uma cópia da nota em xml na seguinte pasta: ") +
            hub.PastaPrograma() + QStringLiteral("/nfe/fsda/")),
        kAtencao, QStringLiteral("OK"), 0, CorMensagem::Verde);
    VnlNFe1->NotasFiscais.Imprimir();
  }

  // Closing.
  MostrarRespostaXml(MemoResp, WBResposta);
  RegistrarResultadoEnvio();
  if (VnlNFe1->NotasFiscais.Count() > 0 &&
      VnlNFe1->NotasFiscais.Items(0).NFe.procNFe.xMotivo.contains(QLatin1String("AUTORIZADO"), Qt::CaseInsensitive))
    NfeEmissaoDados::CarimbarMovimento(rede, EdtArquivo->text(), EdtRecno->text(), Relogio());
  AbrirListaDanfe();
}
