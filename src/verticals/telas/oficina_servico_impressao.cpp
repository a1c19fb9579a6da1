// The service-order screen's printing: the print panel's run (the order
// saved, the kind chosen dispatched to its form, ticket, invoice, DAV,
// template or e-mail panel) and the fill routines that copy the order into
// the workshop's forms.
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>

#include "platform/aplicacao.h"
#include "platform/nome_sql.h"
#include "platform/papel_trabalho.h"
#include "printing/cabecalho_empresa.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/pre_imprime.h"
#include "printing/telas/pre_imprime_novo.h"
#include "printing/vr_nota_servico.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "stock/dados/consulta_dados.h"
#include "stock/impressao_dav.h"
#include "verticals/regras/impressao_os.h"
#include "verticals/regras/totais_os.h"
#include "verticals/telas/oficina_formas.h"
#include "verticals/telas/oficina_servico.h"

using AtalhosHub::hub;

namespace {

namespace RI = RegrasImpressaoOs;

// Each entry is used twice by rotulosVeiculo: to build a label name on the form ("Lb" + "Placa" +
// suffix) and to read the vehicle's value. A new entry therefore also needs its QLabel in the
// caption table there, or the lookup gives a null label that is dereferenced.
const QStringList kRotulosVeiculo{QStringLiteral("Placa"), QStringLiteral("Marca"), QStringLiteral("Modelo"),
                                  QStringLiteral("Ano"),   QStringLiteral("Chassi"), QStringLiteral("Cor"),
                                  QStringLiteral("Descricao")};

// Everything the forms print passes through here as text, so a null becomes an empty text and
// dates take the Brazilian day-first form whatever the system's locale.
QString textoDoValor(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return {};
  switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
      return RotinasNumero::TextoGeral(v.toDouble());
    case QMetaType::QDate:
      return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
      const QDateTime d = v.toDateTime();
      // A time of exactly midnight is taken as "no time given": 3 May 2024 00:00 prints as
      // "03/05/2024", while 14:30 on that day prints as "03/05/2024 14:30".
      return d.time() == QTime(0, 0) ? d.date().toString(QStringLiteral("dd/MM/yyyy"))
                                     : d.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    }
    default:
      return v.toString();
  }
}

// Copies the row the cursor stands on into plain text fields, without moving the cursor. The
// result no longer depends on the query, so it can outlive it inside the document.
RI::Campos linhaDe(const TConsulta& c) {
  RI::Campos r;
  for (const QString& n : c.FieldNames()) r.Definir(n, textoDoValor(c.FieldByName(n).Value()));
  return r;
}

// The first row of a statement (empty when there is none or it failed).
RI::Campos primeiraLinha(const QString& sql, const QMap<QString, QVariant>& valores) {
  // A database error is logged and gives the same empty row as a search without result, so callers
  // test Vazio() and cannot tell the two apart. A missing customer or vehicle thus leaves blanks
  // on the paper instead of stopping the print.
  try {
    TConsulta c = AbrirConsulta(hub().VarnelRede, sql, valores);
    if (!c.IsEmpty()) return linhaDe(c);
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
  }
  return {};
}

// The two order types accepted by most of the kinds in Imprimir. Type "3" takes the quote's title
// and footer, and "0" the service's.
bool ordemOuOrcamento(const QString& tipo) { return tipo == QLatin1String("0") || tipo == QLatin1String("3"); }

// A form made for one print stays until the preview showing it goes.
void guardarAtePrevia(QObject* forma, QObject* previa) {
  // With no preview the form is deleted before this returns, so call it only after the printing is
  // done and do not touch the form afterwards. With a preview, deleteLater puts the deletion off
  // to the event loop, after the preview's own destruction.
  if (previa)
    QObject::connect(previa, &QObject::destroyed, forma, &QObject::deleteLater);
  else
    delete forma;
}

}  // namespace

// ---------------------------------------------------------------------------
// The order as the prints read it

RI::TDocumentoOs TOficinaServico::DocumentoImpresso(bool semMateriaPrima) {
  // Takes a snapshot of the order for the forms and the text prints. The header comes from the
  // screen's open record but the lines are read again from osdet, so a line not yet saved would be
  // missing; Imprimir saves pending changes before it gets here.
  TOficinaDb& db = *m_db;
  RI::TDocumentoOs d;
  for (const QString& n : db.Os.Consulta.FieldNames()) d.Os.Definir(n, textoDoValor(db.Os.Campo(n)));
  const QString empresa = d.Os[QStringLiteral("empresa")], numero = d.Os[QStringLiteral("numero")];
  // The lines in the screen's order (a sort column is a name of `osdet`).
  const QString ordem = NomeSqlSimples(CampoOrdem) ? CampoOrdem : QStringLiteral("recno");
  // A failure here is only logged: the document is still returned, with the lines read up to then.
  try {
    // The left join keeps lines whose code is not in the stock table. The test for null is needed
    // because in SQL null<>'M' is not true, and lines with no value in converte would otherwise be
    // dropped along with the raw material. The sort column cannot be a bound value, so it is
    // joined to the text only after NomeSqlSimples accepts it, with recno as the fallback.
    TConsulta c = AbrirConsulta(
        hub().VarnelRede,
        QStringLiteral("select d.*,e.tipoproduto,e.localizacao from osdet d left join estoque e on "
                       "e.codigo=d.codigo and e.empresa=d.empresa where d.empresa=:e and d.numero=:n") +
            (semMateriaPrima ? QStringLiteral(" and (d.converte<>'M' or d.converte is null)") : QString()) +
            QStringLiteral(" order by d.") + ordem,
        {{QStringLiteral("e"), empresa}, {QStringLiteral("n"), numero}});
    for (c.First(); !c.Eof(); c.Next()) d.Itens.push_back(linhaDe(c));
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
  }
  // The order holds the customer's fantasia, not a code, so that name is the search key and one
  // row is taken.
  d.Cliente = primeiraLinha(QStringLiteral("select * from cliente where fantasia=:f limit 1"),
                            {{QStringLiteral("f"), d.Os[QStringLiteral("cliente")]}});
  const QString placa = d.Os[QStringLiteral("placa")];
  // An order without a plate, or with one not registered, leaves Veiculo empty. The fill routines
  // read that emptiness as "no vehicle" and print captions without values.
  if (!placa.isEmpty()) {
    d.Veiculo = primeiraLinha(QStringLiteral("select * from veiculos where placa=:p limit 1"), {{QStringLiteral("p"), placa}});
    if (!d.Veiculo.Vazio()) {
      const RI::Campos i = primeiraLinha(
          QStringLiteral("select eprometiqueta,epromversao from intervencao where placa=:p limit 1"),
          {{QStringLiteral("p"), d.Veiculo[QStringLiteral("placa")]}});
      d.Etiqueta = i[QStringLiteral("eprometiqueta")];
      d.Versao = i[QStringLiteral("epromversao")];
    }
  }
  if (db.RecPag.Active()) {
    // RecPag is the screen's own dataset, so its position is kept and put back; without that,
    // printing would leave the screen standing on another instalment.
    const int atual = db.RecPag.RecNo();
    for (; !db.RecPag.Eof(); db.RecPag.Next()) d.Parcelas.push_back(linhaDe(db.RecPag));
    db.RecPag.SetRecNo(atual);
  }
  // The captions are taken from the labels as they stand on the screen, so the paper uses the same
  // words as the screen.
  d.LbPlaca = LbPlaca->text();
  d.LbMarca = LbMarca->text();
  d.LbModelo = LbModelo->text();
  d.LbAno = LbAno->text();
  d.LbCor = LbCor->text();
  d.LbChassi = LbChassi->text();
  d.LbDescricao = LbDescricao->text();
  d.ServicoTitulo = ServicoTitulo;
  d.OrcamentoTitulo = OrcamentoTitulo;
  d.MemoServico = MemoServico->toPlainText();
  d.MemoOrcamento = MemoOrcamento->toPlainText();
  // Session texts are copied so that the document carries all a print needs. The hour set below is
  // cut from the date and time display: from "03/05/2024 14:30", 16 characters long, mid(11, 5)
  // gives "14:30". A shorter text falls back to the system clock.
  TFormProceda& h = hub();
  d.NomeEmpresa = h.NomeEmpresa.Text;
  d.EnderecoEmpresa1 = h.EnderecoEmpresa1.Text;
  d.EnderecoEmpresa2 = h.EnderecoEmpresa2.Text;
  d.Moeda = h.Moeda.Text;
  d.Decimais = RotinasNumero::DecimaisConfigurados();
  d.DataDisplay = h.DataDisplay.Text;
  d.HoraDisplay = h.HoraDisplay.Text;
  // The screen's time: the time of the print.
  d.HoraTela = h.DataHoraDisplay.Text.size() >= 16 ? h.DataHoraDisplay.Text.mid(11, 5)
                                                   : QTime::currentTime().toString(QStringLiteral("hh:mm"));
  d.ApelidoUsuario = h.ApelidoUsuario.Text;
  d.ImprimeOrcamentoConfiguracao = h.OpcaoAtiva(QStringLiteral("oficinaimprimeorcamentoconfiguracao"));
  d.ImprimeLivreConfiguracao = h.OpcaoAtiva(QStringLiteral("oficinaimprimelivreconfiguracao"));
  d.ImprimeLivreChamado = h.OpcaoAtiva(QStringLiteral("oficinaimprimelivrechamado"));
  return d;
}

// ---------------------------------------------------------------------------
// The common steps of the fill routines

namespace {

// Vehicle labels: the screen's captions, with the vehicle's values when its
// plate is registered; without it no description prints.
void rotulosVeiculo(TFormaOficina& f, const TOficinaServico& tela, const QStringList& sufixos, const QString& separador,
                    bool descricao = true) {
  // Reads f.Doc, so the caller must have filled the document first.
  const RI::Campos& v = f.Doc.Veiculo;
  const QHash<QString, QLabel*> legendas{{QStringLiteral("Placa"), tela.LbPlaca},   {QStringLiteral("Marca"), tela.LbMarca},
                                         {QStringLiteral("Modelo"), tela.LbModelo}, {QStringLiteral("Ano"), tela.LbAno},
                                         {QStringLiteral("Chassi"), tela.LbChassi}, {QStringLiteral("Cor"), tela.LbCor},
                                         {QStringLiteral("Descricao"), tela.LbDescricao}};
  // The suffix tells the copies on one sheet apart: an empty one names LbPlaca, and "1" names
  // LbPlaca1 on the second copy.
  for (const QString& s : sufixos) {
    for (const QString& r : kRotulosVeiculo) {
      if (r == QLatin1String("Descricao") && !descricao) continue;
      const QString legenda = legendas.value(r)->text();
      QString texto = legenda;
      // With the separator ": ", a caption "Placa" and a value ABC1234 give "Placa: ABC1234". The
      // description label gets its caption alone even for a registered vehicle.
      if (!v.Vazio()) texto += r == QLatin1String("Descricao") ? QString() : separador + v[r];
      f.Texto.insert(QStringLiteral("Lb") + r + s, texto);
    }
    // Without a vehicle the description field is hidden as well, on each copy named by the
    // suffixes.
    if (v.Vazio()) f.Oculto.insert(QStringLiteral("QrDescri") + s);
  }
}

// The company heading of the order's company: name, upper and lower lines
// and logo. In a group the company's row gives them when it has a legal
// name; a company not found keeps the session's texts without a logo.
struct CabecalhoOrdem {
  QString Nome, Dados, Mensagem;
  QPixmap Logo;
};
CabecalhoOrdem cabecalhoDaOrdem(const QString& empresa) {
  TFormProceda& h = hub();
  // The session's heading is the starting point, and with a single company it is returned as it
  // is, without a query. Note the order: Dados takes the second address line and Mensagem the
  // first.
  CabecalhoOrdem r{h.NomeEmpresa.Text, h.EnderecoEmpresa2.Text, h.EnderecoEmpresa1.Text, h.LogoEmpresa};
  if (h.MultiEmpresa.Text != QLatin1String("S")) return r;
  // Cleared before the search, so a company not found or a failed query ends without a logo rather
  // than with the session company's one.
  r.Logo = QPixmap();
  try {
    TConsulta c = AbrirConsulta(h.VarnelRede, QStringLiteral("select * from empresa where descricao=:d limit 1"),
                                {{QStringLiteral("d"), empresa}});
    if (!c.IsEmpty()) {
      const QByteArray marca = c.FieldByName(QStringLiteral("logomarca")).AsBytes();
      if (!marca.isEmpty()) r.Logo.loadFromData(marca);
      // The company was found but its image is absent or cannot be decoded, so the session's logo
      // is used.
      if (r.Logo.isNull()) r.Logo = h.LogoEmpresa;
      const RI::Campos e = linhaDe(c);
      // The logo and the texts are decided apart: a row without a legal name keeps the session's
      // texts but has already set the logo above.
      if (!e[QStringLiteral("razaosocial")].isEmpty()) {
        r.Nome = e[QStringLiteral("razaosocial")];
        r.Dados = e[QStringLiteral("endereco")];
        r.Mensagem = e[QStringLiteral("bairro")] + QStringLiteral(" Cep:") + e[QStringLiteral("cep")] +
                     QStringLiteral(" Tel.:") + e[QStringLiteral("telefone")];
      }
    }
  } catch (const ErroBanco& e) {
    h.RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
  }
  return r;
}

// Looks the company up once and repeats the heading for every copy. It reads the company from
// f.Doc, which must be filled before.
void cabecalhoEmpresa(TFormaOficina& f, const QStringList& sufixos) {
  const CabecalhoOrdem c = cabecalhoDaOrdem(f.Doc.Os[QStringLiteral("empresa")]);
  f.Imagem = c.Logo;
  for (const QString& s : sufixos) {
    f.Texto.insert(QStringLiteral("EmpresaVenda") + s, c.Nome);
    f.Texto.insert(QStringLiteral("QrDados") + s, c.Dados);
    f.Texto.insert(QStringLiteral("QrMensagem") + s, c.Mensagem);
  }
}

}  // namespace

// Any type other than "3" is treated as a service. RodapeDoTipo and EnderecoDoTipo split the types
// the same way, so title, footer and address option stay in step.
QString TOficinaServico::TituloDoTipo(const QString& tipo) const {
  return tipo == QLatin1String("3") ? OrcamentoTitulo : ServicoTitulo;
}

// The footer is read from the screen's memo at the time of the print, so it shows what the memo
// holds now.
QString TOficinaServico::RodapeDoTipo(const QString& tipo) const {
  return tipo == QLatin1String("3") ? MemoOrcamento->toPlainText() : MemoServico->toPlainText();
}

bool TOficinaServico::EnderecoDoTipo(const QString& tipo) const {
  return hub().OpcaoAtiva(tipo == QLatin1String("3") ? QStringLiteral("OrcamentoImprimeEndereco")
                                                     : QStringLiteral("ServicoImprimeEndereco"));
}

// Does nothing when the option for the order's type is on. Otherwise it hides captions and values
// together: suffix "1" with "QrEndereco" hides LbEndereco1, QrEndereco1, LbTelefone1 and
// QrTelefone1. The address field's name is a parameter because the A4 note calls it QrEnderecoX.
void TOficinaServico::OcultarEndereco(TFormaOficina& f, const QString& sufixo, const QString& endereco) {
  if (EnderecoDoTipo(f.Doc.Tipo())) return;
  for (const QString& n : {QStringLiteral("LbEndereco"), endereco, QStringLiteral("LbTelefone"), QStringLiteral("QrTelefone")})
    f.Oculto.insert(n + sufixo);
}

// ---------------------------------------------------------------------------
// The fill routines

void TOficinaServico::ColocaDadosOsAberta(TNotaA5LetterAberto& f) {
  // The document comes first because all the helpers below read f.Doc. The argument true leaves
  // out the lines whose converte is 'M'.
  f.Doc = DocumentoImpresso(true);
  // One form serves two kinds, so the chosen kind is read again here. Without lines, three headed
  // blocks take their place, and the line breaks in them leave blank room under each heading.
  if (TipoEscolhido() == QStringLiteral("Serviço Aberto sem Linhas")) {
    f.QrDefeito = {QStringLiteral("Defeito Encontrado:\n\n\n\n\n"), QStringLiteral("Solução:\n\n\n\n\n\n\n"),
                   QStringLiteral("Observação:\n\n\n\n\n")};
    f.Altura.insert(QStringLiteral("QrDefeito"), 2 * 18 * 7);
  }
  // In a vehicle workshop the page is made 279 mm high. TamanhoPapel must be rebuilt from PapelMm
  // because it is what ImprimirForma sets for a direct print; ExactMatch keeps Qt from replacing
  // it with a near standard size.
  f.Checagem = TipoOficina == QLatin1String("VEICULO");
  if (f.Checagem) {
    f.PapelMm.setHeight(279);
    f.TamanhoPapel = QPageSize(f.PapelMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
  }
  rotulosVeiculo(f, *this, {QString()}, QStringLiteral(": "));
  cabecalhoEmpresa(f, {QString()});
  const QString obs = f.Doc.Os[QStringLiteral("observacao")];
  f.Texto.insert(QStringLiteral("QRMemo1"), obs);
  // The height follows the text: a count of 3 lines gives 42, and an empty note gives 0 so that it
  // takes no room.
  f.Altura.insert(QStringLiteral("QRMemo1"), obs.isEmpty() ? 0 : 14 * RI::LinhasDoTexto(obs));
  const QString tipo = f.Doc.Tipo();
  f.Texto.insert(QStringLiteral("QrNome"), TituloDoTipo(tipo));
  f.Texto.insert(QStringLiteral("QRMemo2"), RodapeDoTipo(tipo));
  OcultarEndereco(f, QString(), QStringLiteral("QrEndereco"));
  f.Totais = RI::TotaisNotaAberta(f.Doc.Numero(QStringLiteral("total")), f.Doc.Numero(QStringLiteral("descontototal")));
  f.QrDefeitoVisivel = hub().OpcaoAtiva(QStringLiteral("ImprimeObsOsAberta"));
}

// Uses the form of the open order with other contents: a fixed declaration instead of the defect
// texts, a fixed title and no totals. Unlike ColocaDadosOsAberta, it leaves the paper size alone
// and shows the declaration whatever ImprimeObsOsAberta says.
void TOficinaServico::ColocaDadosReciboEntrega(TNotaA5LetterAberto& f) {
  f.Doc = DocumentoImpresso(true);
  rotulosVeiculo(f, *this, {QString()}, QStringLiteral(": "));
  f.QrDefeito = {QStringLiteral(
                     "   Atesto para os devidos fins que retirei o equipamento acima especificado conforme minha "
                     "solicitação e declaro que está tudo de acordo conforme as informações desta empresa assino o "
                     "rodapé deste Recibo de Entrega ratificando o recebimento não tendo nada a ressaltar e requerer "
                     "salvo as informações descritas no termo de garantia se este existir."),
                 QStringLiteral("   Este Recibo deve ser impresso em duas vias de igual teor devidamente assinado e "
                                "arquivado nesta empresa.")};
  f.Altura.insert(QStringLiteral("QrDefeito"), 80);
  f.QrDefeitoVisivel = true;
  cabecalhoEmpresa(f, {QString()});
  const QString obs = f.Doc.Os[QStringLiteral("observacao")];
  f.Texto.insert(QStringLiteral("QRMemo1"), obs);
  f.Altura.insert(QStringLiteral("QRMemo1"), obs.isEmpty() ? 0 : 14 * RI::LinhasDoTexto(obs));
  f.Texto.insert(QStringLiteral("QrNome"), QStringLiteral("Recibo de Entrega"));
  // The receipt takes the quote's memo as its footer for both order types, so RodapeDoTipo is not
  // used here.
  f.Texto.insert(QStringLiteral("QRMemo2"), MemoOrcamento->toPlainText());
  // All flags are off and the texts empty, so the order's total and discount are not passed to the
  // receipt.
  f.Totais = RI::TotaisNota{false, false, false, {}, {}, {}};
}

// The common filling of the forms with a customer's copy. It does not load the order: f.Doc must
// already be set, which ColocaDadosOsAbertaDupla does. The differences between the models are
// decided by f.Tipo.
void TOficinaServico::ColocaDadosDupla(TNotaA5Dupla& f) {
  const bool semLinha = f.Tipo == TNotaA5Dupla::Modelo::SemLinha, dupla2 = f.Tipo == TNotaA5Dupla::Modelo::Dupla2;
  // Dupla2 has a single set of vehicle and heading fields, while the other models repeat them with
  // the suffix "1".
  const QStringList sufixos = dupla2 ? QStringList{QString()} : QStringList{QString(), QStringLiteral("1")};
  rotulosVeiculo(f, *this, sufixos, QStringLiteral(": "), !semLinha);
  cabecalhoEmpresa(f, sufixos);
  const QString tipo = f.Doc.Tipo();
  QStringList memo;
  // The observation goes above the footer in the same memo: observation "A" and footer "B" print
  // as "A", a line break and "B". The model without lines, or an order without an observation,
  // gets the footer alone.
  if (!semLinha && !f.Doc.Os[QStringLiteral("observacao")].isEmpty()) memo << f.Doc.Os[QStringLiteral("observacao")];
  // Only the product model is given totals; the others keep what the form was made with.
  if (f.Tipo == TNotaA5Dupla::Modelo::Produto)
    f.Totais = RI::TotaisSempre(f.Doc.Numero(QStringLiteral("total")), f.Doc.Numero(QStringLiteral("descontototal")));
  f.Texto.insert(QStringLiteral("QrNome"), TituloDoTipo(tipo));
  f.Texto.insert(QStringLiteral("QrNome1"), TituloDoTipo(tipo));
  memo << RodapeDoTipo(tipo);
  f.Texto.insert(QStringLiteral("QRMemo1"), memo.join(QLatin1Char('\n')));
  // The address option acts on the customer's copy only.
  if (!dupla2) OcultarEndereco(f, QStringLiteral("1"), QStringLiteral("QrEndereco"));
}

// The document must be loaded before the common filling, which reads the company, type and vehicle
// from it.
void TOficinaServico::ColocaDadosOsAbertaDupla(TNotaA5Dupla& f) {
  f.Doc = DocumentoImpresso(true);
  ColocaDadosDupla(f);
}
// This and the next two only pass the form on. What sets the models apart is the form's own Tipo,
// tested in ColocaDadosDupla.
void TOficinaServico::ColocaDadosOsAbertaDuplaSemLinha(TNotaA5Dupla& f) { ColocaDadosOsAbertaDupla(f); }
void TOficinaServico::ColocaDadosOsAbertaDuplaProduto(TNotaA5Dupla& f) { ColocaDadosOsAbertaDupla(f); }
void TOficinaServico::ColocaDadosOsAbertaDupla2(TNotaA5Dupla& f) { ColocaDadosOsAbertaDupla(f); }

void TOficinaServico::ColocaDadosGarantia(TPrintGarantia& f) {
  f.Doc = DocumentoImpresso(true);
  // No logo here; with one company the upper line is the first heading line.
  const CabecalhoOrdem c = cabecalhoDaOrdem(f.Doc.Os[QStringLiteral("empresa")]);
  // With one company the lines are taken straight from the session, because cabecalhoDaOrdem
  // returns them in the opposite order, with the second address line in Dados. In a group its
  // result is used as it comes.
  const bool multi = hub().MultiEmpresa.Text == QLatin1String("S");
  for (const QString& s : {QString(), QStringLiteral("1")}) {
    f.Texto.insert(QStringLiteral("QrEmpresa") + s, c.Nome);
    f.Texto.insert(QStringLiteral("QrDados") + s, multi ? c.Dados : hub().EnderecoEmpresa1.Text);
    f.Texto.insert(QStringLiteral("QrMensagem") + s, multi ? c.Mensagem : hub().EnderecoEmpresa2.Text);
  }
  // The test here is for "0", not for "3" as in RodapeDoTipo. The two agree for the types Imprimir
  // lets through, and would differ for any other. The title below is the service's in both cases.
  const QString texto = f.Doc.Tipo() == QLatin1String("0") ? MemoServico->toPlainText() : MemoOrcamento->toPlainText();
  f.Texto.insert(QStringLiteral("QrObs"), texto);
  f.Texto.insert(QStringLiteral("QrObs1"), texto);
  f.Texto.insert(QStringLiteral("QrNome"), ServicoTitulo);
  f.Texto.insert(QStringLiteral("QrNome1"), ServicoTitulo);
  rotulosVeiculo(f, *this, {QString(), QStringLiteral("1")}, QStringLiteral(":"));
  // rotulosVeiculo leaves the description caption bare, and this puts the colon after it. It has
  // to run after that call, which would otherwise overwrite the text.
  if (!f.Doc.Veiculo.Vazio())
    for (const QString& s : {QString(), QStringLiteral("1")})
      f.Texto.insert(QStringLiteral("LbDescricao") + s, LbDescricao->text() + QLatin1Char(':'));
}

void TOficinaServico::ColocaDadosCce(TPrintCce& f) {
  f.Doc = DocumentoImpresso(true);
  const RI::Campos& v = f.Doc.Veiculo;
  // Without a registered vehicle no label text is set at all, not even the captions, unlike
  // rotulosVeiculo, which still writes them.
  if (v.Vazio()) return;
  const auto rotulo = [&](const QString& nome, QLabel* legenda, const char* campo) {
    f.Texto.insert(nome, legenda->text() + QLatin1Char(':') + v[QString::fromLatin1(campo)]);
  };
  rotulo(QStringLiteral("LbPlaca"), LbPlaca, "placa");
  rotulo(QStringLiteral("LbModelo"), LbModelo, "modelo");
  rotulo(QStringLiteral("LbCor"), LbCor, "cor");
  rotulo(QStringLiteral("LbChassi"), LbChassi, "chassi");
  // The second set of labels on this form receives only the plate and the model.
  rotulo(QStringLiteral("LbPlaca1"), LbPlaca, "placa");
  rotulo(QStringLiteral("LbModelo1"), LbModelo, "modelo");
}

// The decision depends on the order's type and on the setting for that type, so f.Doc must be
// filled. The three names are hidden together so that no frame or caption stays behind without its
// code.
void TOficinaServico::OcultarCodigoFabrica(TFormaOficina& f) {
  if (RI::CodigoFabricaVisivel(f.Doc.Tipo(), ServicoImprimeCodFab, OrcamentoImprimeCodFab)) return;
  for (const QString& n : {QStringLiteral("Shape1"), QStringLiteral("LbFabrica"), QStringLiteral("QrCodigoFabrica")})
    f.Oculto.insert(n);
}

void TOficinaServico::ColocaDadosMateriaPrima(TA5MateriaPrima& f) {
  // The one fill routine that asks for every line, including those with converte 'M', since this
  // note prints raw material figures worked out from the document.
  f.Doc = DocumentoImpresso(false);
  rotulosVeiculo(f, *this, {QString()}, QStringLiteral(": "));
  OcultarCodigoFabrica(f);
  cabecalhoEmpresa(f, {QString()});
  const QStringList pagamentos = RI::LinhasPagamento(f.Doc, false);
  // The note's text comes from the screen's DbLivre field, not from the order's observacao as in
  // the open order forms.
  const QString obs = DbLivre->toPlainText();
  f.Texto.insert(QStringLiteral("QRMemo1"), RI::MemoPagamentos(obs, pagamentos));
  // Makes room for the text, the payments and a fixed margin: 3 lines of text and 2 payments give
  // 30 + 36 + 18 = 84, and with neither the height is still 18.
  f.Altura.insert(QStringLiteral("QRMemo1"), 10 * (obs.isEmpty() ? 0 : RI::LinhasDoTexto(obs)) +
                                                 18 * int(pagamentos.size()) + 18);
  const RI::FigurasMateriaPrima m = RI::FigurasDaMateriaPrima(f.Doc);
  f.Texto.insert(QStringLiteral("LucroTotal"), m.LucroTotal);
  f.Texto.insert(QStringLiteral("PercentualMateriaPrima"), m.PercentualMateriaPrima);
  f.Texto.insert(QStringLiteral("MateriaPrima"), m.MateriaPrima);
  f.Texto.insert(QStringLiteral("Soma"), m.Soma);
  f.Texto.insert(QStringLiteral("Liquido"), m.Liquido);
  f.Texto.insert(QStringLiteral("Desconto"), m.Desconto);
}

void TOficinaServico::ColocaDadosNotaA4Oficina(TNotaSimplesA4Oficina& f) {
  f.Doc = DocumentoImpresso(true);
  const TCabecalhoImpresso c = CabecalhoEmpresa(f.Doc.Os[QStringLiteral("empresa")]);
  f.EmpresaVenda = c.Nome;
  f.QrDados = c.Linha1;
  f.QrMensagem = c.Linha2;
  f.Imagem = c.Logo;
  // Itens was loaded without the raw material lines, so those do not enter the two sums.
  const RI::SomasNotaA4 somas = RI::SomasDaNotaA4(f.Doc.Itens);
  f.Texto.insert(QStringLiteral("SomaServicos"), RI::Dinheiro(somas.Servicos));
  f.Texto.insert(QStringLiteral("SomaProdutos"), RI::Dinheiro(somas.Produtos));
  rotulosVeiculo(f, *this, {QString()}, QStringLiteral(": "));
  OcultarCodigoFabrica(f);
  f.Texto.insert(QStringLiteral("QrMemo1"), RI::MemoPagamentos(DbLivre->toPlainText(), RI::LinhasPagamento(f.Doc, true)));
  const QString tipo = f.Doc.Tipo();
  f.Texto.insert(QStringLiteral("QrNome"), TituloDoTipo(tipo));
  const QString rodape = RodapeDoTipo(tipo);
  f.Texto.insert(QStringLiteral("QrMemo2"), rodape);
  // A footer made only of spaces counts as empty, and its band is hidden instead of leaving a
  // blank strip.
  if (RotinasTexto::TiraEspacos(rodape).isEmpty()) f.Oculto.insert(QStringLiteral("ChieldMemo"));
  OcultarEndereco(f, QString(), QStringLiteral("QrEnderecoX"));
  f.RazaoSocial = hub().OpcaoAtiva(QStringLiteral("servicoimprimerazaosocial"));
  f.Totais = RI::TotaisNotaA4(f.Doc.Numero(QStringLiteral("total")), f.Doc.Numero(QStringLiteral("descontototal")));
  // Three kinds share this form, so the chosen one is read again to know which values to leave
  // out.
  const QString escolhido = TipoEscolhido();
  const bool soTotal = escolhido == QStringLiteral("Nota serviço concluído só com valor total"),
             semValores = escolhido == QStringLiteral("Nota serviço concluído sem valores");
  // Both reduced kinds lose the prices, the partial sums and their captions. The kind with only
  // the total stops here and keeps QrTotalPagar and Liquido; the one without values loses these as
  // well in the next step.
  if (soTotal || semValores) {
    f.RegraPreco = false;
    for (const char* n : {"QrDesconto", "QrAcrescimo", "QrTotal", "QrPrecoVenda", "QrLbDesc", "QrLbAcres", "QrLbTotal",
                          "QrLbPrecoUnitario", "QrLbServico", "QrLbProduto", "SomaServicos", "SomaProdutos"})
      f.Oculto.insert(QString::fromLatin1(n));
  }
  if (semValores) {
    f.Oculto.insert(QStringLiteral("QrTotalPagar"));
    f.Oculto.insert(QStringLiteral("Liquido"));
  }
}

// ---------------------------------------------------------------------------
// Printing

void TOficinaServico::ImprimirForma(std::unique_ptr<TFormaOficina> forma, const QString& modo) {
  // From here the raw pointer owns the form, because a preview may go on showing it after this
  // method returns; guardarAtePrevia takes care of deleting it.
  TFormaOficina* f = forma.release();
  // Printed at once, the form goes on its own paper.
  if (!modo.startsWith(QLatin1Char('V'))) PapelDoProximoTrabalho(f->TamanhoPapel);
  hub().PrepararRelatorio(this, f, nullptr, nullptr, nullptr, modo);
  // PreImprime is read only after PrepararRelatorio has run. In any mode not starting with "V", or
  // when there is no preview window, the form is deleted here.
  guardarAtePrevia(f, modo.startsWith(QLatin1Char('V')) ? PreImprime.data() : nullptr);
}

// Sends the order to the printer as plain lines, without a form or a preview, so the mode chosen
// on the panel has no effect on it. The document is loaded with the raw material lines included.
void TOficinaServico::ImprimirTexto(RI::TextoOs texto) {
  TRAWPrinter& impressora = hub().PrintDos;
  // The printer has to be chosen before BeginDoc opens it.
  if (RI::ImpressoraPadrao(texto)) impressora.SetDefaultPrinter();
  const RI::TDocumentoOs d = DocumentoImpresso(false);
  // A printer that cannot be opened refuses the lines; nothing is told.
  if (impressora.BeginDoc()) {
    for (const QString& linha : RI::LinhasTexto(texto, d)) impressora.WriteLn(linha);
    impressora.EndDoc();
  }
  if (texto != RI::TextoOs::CartaRapido && texto != RI::TextoOs::BobinaDuasLinhas) DbData->setFocus();
}

void TOficinaServico::PreviewClick(QObject* sender) {
  // The preview button gives "V"; any other sender prints directly with "P".
  Imprimir(sender == Preview ? QStringLiteral("V") : QStringLiteral("P"));
}

// Runs in stages: save the order, handle the kinds of the first chain, then the built-in forms,
// then the roll list. The kinds are recognised by their exact text in the list, accents included,
// so changing a title there means changing it here. Some kinds return early and skip the stages
// after them.
void TOficinaServico::Imprimir(const QString& modo) {
  if (!documentoAberto()) return;
  TOficinaDb& db = *m_db;
  // A line being typed without a code is dropped; the rest is saved.
  if (db.OsDetalhe.Ativo() && db.OsDetalhe.Editando() && db.OsDetalhe.Texto(QStringLiteral("codigo")).trimmed().isEmpty()) {
    // The grid is shown again so that the dropped line also disappears from the screen.
    db.OsDetalhe.Cancelar();
    MostrarItens();
  }
  // The prints read the lines from the database, so nothing goes on when the pending changes could
  // not be saved.
  if (!gravarPendente()) return;
  const QString tipo = db.Os.Texto(QStringLiteral("tipo"));
  // The kind on which a list stands (entering one list leaves the other
  // without one).
  const auto escolhido = [](const QListWidget* lista) {
    const QListWidgetItem* i = lista->currentItem();
    // A list without a current item gives an empty text, which the stages below read as "nothing
    // chosen in this list".
    return i ? i->text() : QString();
  };
  const QString principal = escolhido(TipoImpressao), bobina = escolhido(TipoImpressaoBobina);
  const bool tipoImprime = ordemOuOrcamento(tipo);
  // Rebuilds the screen's item list, in its current sort order, after the kinds that call it.
  const auto recarregarItens = [&] { db.MontaDetalhe(ColunaOrdem, CampoOrdem); };
  std::unique_ptr<TFormaOficina> forma;

  if (!principal.isEmpty()) {
    if (principal == QStringLiteral("Modelo único PAF")) {
      TVeiculoDavOs v;
      const auto linha = [&](QLabel* l, const char* campo) {
        return l->text() + QStringLiteral(":  ") + db.Veiculos.Texto(QString::fromLatin1(campo));
      };
      v.Placa = linha(LbPlaca, "placa");
      v.Marca = linha(LbMarca, "marca");
      v.Modelo = linha(LbModelo, "modelo");
      v.Ano = linha(LbAno, "ano");
      v.Cor = linha(LbCor, "cor");
      v.Chassi = linha(LbChassi, "chassi");
      v.Observacao = linha(LbDescricao, "descricao");
      v.Defeito = QStringLiteral("Defeito:") + db.Os.Texto(QStringLiteral("defeitoreclamado"));
      // ImprimirDavOs receives finished statements and not bound values, so both keys are escaped
      // before they go between quotes.
      const QString empresa = EscaparSql(db.Os.Texto(QStringLiteral("empresa"))),
                    numero = EscaparSql(db.Os.Texto(QStringLiteral("numero")));
      const QString onde = QStringLiteral(" where empresa='") + empresa + QStringLiteral("' and numero='") + numero +
                           QLatin1Char('\'');
      // The instalments come from the table named in TabelaRecPag, or from recpag when that is
      // empty. Their document is matched by its beginning, as it starts with the order's number.
      ImprimirDavOs(QStringLiteral("select * from os") + onde, QStringLiteral("select * from osdet") + onde, modo,
                    QStringLiteral("select * from ") + (db.TabelaRecPag.isEmpty() ? QStringLiteral("recpag") : db.TabelaRecPag) +
                        QStringLiteral(" where empresa='") + empresa + QStringLiteral("' and documento like '") +
                        numero + QStringLiteral("%'"),
                    DbLivre->toPlainText(), DbgVenda, db.Os.Texto(QStringLiteral("numeropaf")), v);
      PnImpressao->hide();
      DbgVenda->setFocus();
      // This kind ends here: the forms, the roll list and the closing of the panel through
      // SaidaCupomClick are not reached.
      return;
    }
    if (RegrasTotaisOs::TipoNotaDoTexto(principal)) {
      // The invoice kinds: number, checks, work tables and the invoice form.
      if (!PrepararNotaFiscal(principal)) return;
    } else if (principal == QStringLiteral("Serviço Aberto com via pro Cliente com Produtos")) {
      // The type is tested inside the branch, so with another type this kind prints nothing and
      // its title is not looked up among the templates.
      if (tipoImprime) {
        auto f = std::make_unique<TNotaA5DuplaProduto>();
        ColocaDadosOsAbertaDuplaProduto(*f);
        ImprimirForma(std::move(f), modo);
        recarregarItens();
      }
    } else {
      QString modelo;
      try {
        // Any other title is searched among the registered templates. A template found there is
        // preferred to the CCE certificate below. A failed search is logged and counts as "no
        // template".
        TConsulta c = AbrirConsulta(hub().VarnelRede,
                                    QStringLiteral("select recno,nomeformulario from impressaotipo where "
                                                   "tituloformulario=:t limit 1"),
                                    {{QStringLiteral("t"), principal}});
        if (!c.IsEmpty()) modelo = LerTexto(c, QStringLiteral("nomeformulario"));
        // A title registered without a form name must still count as found. The single space makes
        // modelo not empty for the test below, and trimmed() turns it back into an empty name for
        // the call.
        if (!c.IsEmpty() && modelo.isEmpty()) modelo = QStringLiteral(" ");
      } catch (const ErroBanco& e) {
        hub().RegistraLog(QStringLiteral("Oficina"), e.Mensagem);
      }
      if (!modelo.isEmpty()) {
        ImprimirFastReport(modelo.trimmed(), QStringLiteral("Listagem especial para clientes"), QString(), QString(),
                           TipoImpressao);
      } else if (principal == QStringLiteral("Certificado de Garantia CCE") && tipoImprime) {
        auto f = std::make_unique<TPrintCce>();
        ColocaDadosCce(*f);
        ImprimirForma(std::move(f), modo);
      }
    }
  }

  // Hidden first in every case, so a mail panel left open by an earlier run does not stay up when
  // another kind is printed.
  PnEmail->hide();
  if (principal == QStringLiteral("Ordem de Serviço / Orçamento via Email")) {
    centralizar(PnEmail);
    AtencaoDe->setFocus();
    // The mail goes on from its own panel, so the method leaves before the wait cursor is set and
    // the print panel is not closed here.
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The destructor brings the normal cursor back on every way out, including the early return
  // further down and an exception. It takes off all the override cursors in force, not only the
  // one set above.
  struct Cursor {
    ~Cursor() {
      while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
  } cursor;

  if (tipoImprime) {
    if (principal == QStringLiteral("Certificado de Garantia")) {
      auto f = std::make_unique<TPrintGarantia>();
      ColocaDadosGarantia(*f);
      ImprimirForma(std::move(f), modo);
      recarregarItens();
    } else if (principal == QStringLiteral("Serviço Aberto com via pro Cliente com Linhas em Baixo")) {
      auto f = std::make_unique<TNotaA5Dupla2>();
      ColocaDadosOsAbertaDupla2(*f);
      ImprimirForma(std::move(f), modo);
    } else if (principal == QStringLiteral("Serviço Aberto com via pro Cliente")) {
      auto f = std::make_unique<TNotaA5Dupla>();
      ColocaDadosOsAbertaDupla(*f);
      ImprimirForma(std::move(f), modo);
    } else if (principal == QStringLiteral("Serviço Aberto com via pro Cliente sem Linhas")) {
      auto f = std::make_unique<TNotaA5DuplaSemLinha>();
      ColocaDadosOsAbertaDuplaSemLinha(*f);
      ImprimirForma(std::move(f), modo);
    } else if (principal == QStringLiteral("Serviço Aberto") || principal == QStringLiteral("Serviço Aberto sem Linhas")) {
      // Both kinds use the same form; ColocaDadosOsAberta finds out by itself whether the lines
      // are wanted.
      auto f = std::make_unique<TNotaA5LetterAberto>();
      ColocaDadosOsAberta(*f);
      ImprimirForma(std::move(f), modo);
    } else if (principal == QStringLiteral("Serviço Concluído") ||
               principal == QStringLiteral("Nota serviço concluído sem valores") ||
               principal == QStringLiteral("Nota serviço concluído só com valor total")) {
      auto f = std::make_unique<TNotaSimplesA4Oficina>();
      ColocaDadosNotaA4Oficina(*f);
      TNotaSimplesA4Oficina* nota = f.release();
      // What is shown is a member of nota, not nota itself, so nota has to live as long as the
      // preview does. It is tied to PreImprimeNovo, except in mode "P", where it is deleted at
      // once.
      PreImpressaoRelatorio(this, nota->PrNotaSimplesA4, QStringLiteral("N"), true, modo, QString());
      guardarAtePrevia(nota, modo == QLatin1String("P") ? nullptr : PreImprimeNovo.data());
      recarregarItens();
    } else if (principal == QStringLiteral("Recibo de Entrega")) {
      auto f = std::make_unique<TNotaA5LetterAberto>();
      ColocaDadosReciboEntrega(*f);
      ImprimirForma(std::move(f), modo);
    }
  }
  // Outside the block above, so this kind is open to every order type.
  if (principal == QStringLiteral("Nota Simples com Matéria Prima")) {
    auto f = std::make_unique<TA5MateriaPrima>();
    ColocaDadosMateriaPrima(*f);
    // A note without lines has no page.
    if (!f->Doc.Itens.empty()) ImprimirForma(std::move(f), modo);
  }
  DbData->setFocus();

  if (principal == QStringLiteral("Ordem de Serviço Frente e Verso")) {
    auto f = std::make_unique<TOsFrenteVerso>();
    const RI::TDocumentoOs d = DocumentoImpresso(true);
    const QString arquivo = hub().PastaPrograma() + QStringLiteral("/bmp/logoverso.jpg");
    // The picture is optional: without the file both sides keep the images the form was made with.
    if (QFile::exists(arquivo)) f->ImagemFrente = f->ImagemVerso = QPixmap(arquivo);
    const QString fantasia = d.Cliente[QStringLiteral("fantasia")], nome = d.Cliente[QStringLiteral("nome")];
    // The name is added only when it differs: fantasia "Loja" and nome "Loja Ltda" print "Loja -
    // Loja Ltda", and two equal names print once.
    f->QrNomeCliente = fantasia != nome ? fantasia + QStringLiteral(" - ") + nome : fantasia;
    f->QrDefeitoReclamado = d.Os[QStringLiteral("defeitoreclamado")];
    f->QrEquipamento = d.Veiculo[QStringLiteral("ano")];
    f->QrModelo = d.Veiculo[QStringLiteral("modelo")];
    f->QrSerie = d.Veiculo[QStringLiteral("placa")];
    f->QrNumero = d.Os[QStringLiteral("numero")];
    f->QrData = d.Os[QStringLiteral("data")];
    f->QrCidadeEstado = d.Cliente[QStringLiteral("cidade")] + QStringLiteral(" - ") + d.Cliente[QStringLiteral("uf")];
    f->QrCNPJ = d.Cliente[QStringLiteral("cgc")];
    f->Cliente = d.Cliente;
    TOsFrenteVerso* fv = f.release();
    // The two sides are separate reports, so each needs its own copy of the document and its own
    // call. They always open as a preview, whatever mode was asked for.
    for (TFormaOficina* pagina : {fv->PrFrente.get(), fv->PrVerso.get()}) {
      pagina->Doc = d;
      PreImpressaoRelatorio(this, pagina, QString(), true, QStringLiteral("V"), QString());
    }
    // Both pages belong to fv, so a single call keeps or deletes them together. It must come after
    // the loop, since with no preview it deletes fv immediately.
    guardarAtePrevia(fv, PreImprimeNovo.data());
    DbData->setFocus();
  } else if (principal == QStringLiteral("Carta Rápido") && tipoImprime) {
    ImprimirTexto(RI::TextoOs::CartaRapido);
  } else if (principal == QStringLiteral("Nota de Serviço Varnel") && tipo == QLatin1String("0")) {
    ImprimirNotaServicoVarnel();
    // Leaves before the roll list and SaidaCupomClick, so this kind does not pass through the
    // common ending.
    return;
  }

  if (!bobina.isEmpty())
    if (const std::optional<RI::TextoOs> t = RI::TextoDoTipo(bobina); t && RI::TextoImprimeTipo(*t, tipo))
      ImprimirTexto(*t);
  // The common ending for the kinds that did not return earlier, whether or not anything was
  // printed.
  SaidaCupomClick();
}

// Fills a form with its own fields instead of the shared Texto entries, so the values are assigned
// one by one from the document.
void TOficinaServico::ImprimirNotaServicoVarnel() {
  const RI::TDocumentoOs d = DocumentoImpresso(true);
  auto f = std::make_unique<TVrNotaServico>();
  f->Imagem = hub().LogoEmpresa;
  f->EmpresaVenda = hub().NomeEmpresa.Text;
  f->QrFantasia = d.Os[QStringLiteral("cliente")];
  f->QrCriador = d.Os[QStringLiteral("operador")];
  f->QrResponsavel = d.Os[QStringLiteral("vendedor")];
  f->QrDataVisita = d.Os[QStringLiteral("previsaoservico")];
  f->QrNumero = d.Os[QStringLiteral("numero")];
  f->QrProblema = d.Os[QStringLiteral("observacao")];
  f->QrValor = hub().Moeda.Text + QLatin1Char(' ') +
               RotinasNumero::TextoAgrupado(d.Numero(QStringLiteral("total")), RotinasNumero::DecimaisConfigurados(), 10);
  // The contact from the customer register, else from the potential clients.
  RI::Campos c = primeiraLinha(
      QStringLiteral("select endereco,bairro,referencia,fonecomercial,foneresidencial,apelido as contato from cliente "
                     "where fantasia=:f limit 1"),
      {{QStringLiteral("f"), f->QrFantasia}});
  // The first search returns apelido under the name contato, so a row from either table has the
  // same field names and the code below need not know where it came from.
  if (c.Vazio())
    c = primeiraLinha(QStringLiteral("select endereco,bairro,referencia,fonecomercial,foneresidencial,contato from "
                                     "clipot where fantasia=:f limit 1"),
                      {{QStringLiteral("f"), f->QrFantasia}});
  // When the name is in neither table, the contact, address and phone fields stay as the form was
  // made and the note still prints.
  if (!c.Vazio()) {
    f->QrContato = c[QStringLiteral("contato")];
    f->QrEndereco = c[QStringLiteral("endereco")] + QLatin1Char(' ') + c[QStringLiteral("bairro")] + QStringLiteral(", ") +
                    c[QStringLiteral("referencia")];
    f->QrTelefone = c[QStringLiteral("fonecomercial")] + QLatin1Char(' ') + c[QStringLiteral("foneresidencial")];
  }
  TVrNotaServico* nota = f.release();
  // An abort raised during the print is swallowed here so that the line after it still runs; the
  // form is held by a raw pointer by then and would otherwise never be deleted.
  try {
    PreImpressaoRelatorio(this, nota, QStringLiteral("S"), true, QString(), QString());
  } catch (const EAbort&) {
  }
  guardarAtePrevia(nota, PreImprimeNovo.data());
}
