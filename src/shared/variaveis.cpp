/*
 * Builds the session's gradient pictures and picks the colour scheme that fits the active module.
 * Assigning a different text to a watched field runs its handler, which the constructor ties to
 * SistemaAtivoChange; that method searches the scheme table and updates the solid colour, letter
 * colour and DegradeePadrao. RegistrarVariaveis gives other windows access to these values through
 * Vizinhos(). MontaUsuarios works apart from the colours and fills the login's lists from one
 * query.
 */
#include "shared/variaveis.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include "shared/proceda.h"
#include "shared/vizinhos.h"

// The text is stored before the handler runs, so the handler reads the new value. A change made
// through QString's own methods, such as append, doesn't pass here and runs no handler.
TTextoVigiado& TTextoVigiado::operator=(const QString& texto) {
  if (texto == static_cast<const QString&>(*this)) return *this;
  QString::operator=(texto);
  if (m_aoMudar) m_aoMudar();
  return *this;
}

// Red is in the low byte: 0x1C8DFF gives red 255, green 141 and blue 28, an orange.
QColor CorBgr(unsigned valor) { return QColor(int(valor & 0xFF), int((valor >> 8) & 0xFF), int((valor >> 16) & 0xFF)); }

namespace {

// A picture that fades from the colour to a lighter shade of it.
QPixmap degradee(unsigned bgr, int clareamento = 170) {
  QPixmap imagem(800, 60);
  QPainter pintor(&imagem);
  QLinearGradient g(0, 0, 0, imagem.height());
  const QColor cor = CorBgr(bgr);
  g.setColorAt(0, cor.lighter(clareamento));
  g.setColorAt(1, cor);
  pintor.fillRect(imagem.rect(), g);
  return imagem;
}

// One row of the colour scheme: the active-module texts it matches (or the
// module name), the solid colour and its text colour, the gradient's text
// colour (-1 unchanged) and the picture.
struct Esquema {
  const char* ativos;  // '|' between texts
  const char* modulo;
  unsigned solida;
  unsigned textoSolida;
  int textoDegradee;
  QPixmap TVariaveis::*imagem;
};

constexpr int kInalterado = -1;
constexpr unsigned kBranco = 0xFFFFFF, kPreto = 0x000000;

// The first matching row wins, so the order matters: with NomeModulo "LUMENEGRO" and SistemaAtivo
// "Oficina" the Lume Negro row is taken, as it stands higher. A row with a null module matches by
// active text alone.
const Esquema kEsquemas[] = {
    {"Produção", nullptr, 0x575757, kBranco, kPreto, &TVariaveis::TexturaProducao},
    {"Mirel", "MIREL", 0x1C8DFF, kPreto, kPreto, &TVariaveis::DegradeeVermelho},
    {"Lume Negro", "LUMENEGRO", 0x000000, kBranco, kBranco, &TVariaveis::Titanio},
    {"Melvora", "MELVORA", 0x0000B3, kBranco, kPreto, &TVariaveis::Madeira},
    {"Cinelor", nullptr, 0x59ACFF, kPreto, kInalterado, &TVariaveis::DegradeeLaranja},
    {"Cobrança|Integrax", nullptr, 0x800000, kBranco, kInalterado, &TVariaveis::DegradeeAzul},
    {"Frente de Caixa", nullptr, 0xA00000, kBranco, kInalterado, &TVariaveis::DegradeeAzul},
    {"Expedição", nullptr, 0x0000B3, kBranco, kInalterado, &TVariaveis::DegradeeVermelho},
    {"Oficina", nullptr, 0x00509F, kBranco, kPreto, &TVariaveis::DegradeeAmarelo},
    {"Dental", nullptr, 0x0000C1, kBranco, kBranco, &TVariaveis::DegradeeVermelho},
    {"Sindicato|Pet", nullptr, 0x00509F, kBranco, kPreto, &TVariaveis::DegradeeMarrom},
    {"Ótica", nullptr, 0x800080, kBranco, kPreto, &TVariaveis::DegradeeLilaz},
    {"Balcão|Mirel Balcão|Mirel Ótica|Ótica Balcão", nullptr, 0x008000, kBranco, kInalterado,
     &TVariaveis::DegradeeVerde},
    {"Relatório", nullptr, 0x808080, kBranco, kPreto, &TVariaveis::TexturaProducao},
    {"Talcor", nullptr, 0xA00000, kBranco, kBranco, &TVariaveis::DegradeeAzul},
};
// Anything else.
const Esquema kOutros = {nullptr, nullptr, 0x800000, kBranco, kBranco, &TVariaveis::DegradeeAzul};

}  // namespace

TVariaveis::TVariaveis(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Variaveis"));
  DegradeeAzul = degradee(0xA00000);
  DegradeeVermelho = degradee(0x0000B3);
  DegradeeVerde = degradee(0x008000);
  DegradeeAmarelo = degradee(0x00C8F0);
  DegradeeLaranja = degradee(0x59ACFF, 130);
  DegradeeLilaz = degradee(0x800080);
  DegradeeMarrom = degradee(0x00509F);
  TexturaProducao = degradee(0x575757);
  Titanio = degradee(0x303030, 300);
  Madeira = degradee(0x13458B);

  // Attached after the pictures are made, since the handler copies one of them. NomeModulo is a
  // plain QString: changing it alone picks no scheme until one of these texts changes or
  // SistemaAtivoChange is called.
  for (TTextoVigiado* t : {&SistemaAtivo, &ReplicacaoDataBaseRemota, &ReplicacaoHostName, &ReplicacaoUser,
                           &ReplicacaPassword, &NfeDuplicidadeZ, &CapturouXml, &NumeroDanfeZ, &EmpresaCnpj,
                           &EmpresaInscricaoEstadual, &EmpresaRazaoSocial, &EmpresaFantasia, &EmpresaEndereco,
                           &EmpresaNumero, &EmpresaBairro, &EmpresaCep, &EmpresaTelefone})
    t->AoMudar([this] { SistemaAtivoChange(); });
}

void TVariaveis::SistemaAtivoChange() {
  const Esquema* escolhido = &kOutros;
  for (const Esquema& e : kEsquemas) {
    // Whole texts are compared, case included: "Mirel Balcão" misses the "Mirel" text and, unless
    // a module name matches first, reaches the green Balcão row.
    const QStringList ativos = QString::fromUtf8(e.ativos).split(QLatin1Char('|'));
    if (ativos.contains(SistemaAtivo) || (e.modulo && NomeModulo == QLatin1String(e.modulo))) {
      escolhido = &e;
      break;
    }
  }
  CorSolida.Color = CorBgr(escolhido->solida);
  CorSolida.FontColor = CorBgr(escolhido->textoSolida);
  // Zero is black, so -1 marks a row that keeps the previous scheme's letters: after Oficina,
  // Cinelor still has black ones.
  if (escolhido->textoDegradee != kInalterado) CorLetraDegradee.FontColor = CorBgr(unsigned(escolhido->textoDegradee));
  DegradeePadrao = this->*(escolhido->imagem);

  // The hub's pop-up notice follows the scheme.
  if (!FormProceda) return;
  if (FormProceda->ImagemAlerta) FormProceda->ImagemAlerta->setPixmap(DegradeePadrao);
  if (FormProceda->AlertaLabel) {
    QPalette p = FormProceda->AlertaLabel->palette();
    p.setColor(QPalette::WindowText, CorLetraDegradee.FontColor);
    FormProceda->AlertaLabel->setPalette(p);
  }
}

void TVariaveis::MontaUsuarios() {
  LbxUsuarios.clear();
  LbxUsuariosAtivos.clear();
  LbxUsuariosTotal.clear();
  if (!FormProceda) return;
  TFormProceda& p = *FormProceda;
  if (!p.AbreQuery(Vendedor, &p.VarnelRede,
                   QStringLiteral("select apelido,setor,TessaraInicioDesativar,TessaraFimDesativar,Foto32x32 from "
                                  "vendedor where apelido not like 'KELVAR%' and (demissao is null or demissao=0) "
                                  "and (direitosenha is not null) and direitosenha<>'' order by setor,apelido"),
                   true))
    return;
  const QDate hoje = p.TextoParaData(p.DataDisplay.Text);
  QString setorAnterior;
  for (Vendedor.First(); !Vendedor.Eof(); Vendedor.Next()) {
    const QString setor = p.PrimeiraMaiuscula(Vendedor.FieldByName(QStringLiteral("setor")).AsString());
    // Relies on the query's order by setor: a heading is added when the sector changes, and rows
    // without a sector add none. Headings shift the entries, so a position in LbxUsuarios doesn't
    // match one in LbxUsuariosTotal.
    if (!setor.isEmpty() && setor != setorAnterior) {
      setorAnterior = setor;
      LbxUsuarios << QStringLiteral(" --- > ") + setor;
    }
    const QDate inicio = p.TextoParaData(Vendedor.FieldByName(QStringLiteral("TessaraInicioDesativar")).AsString());
    const QDate fim = p.TextoParaData(Vendedor.FieldByName(QStringLiteral("TessaraFimDesativar")).AsString());
    const QString apelido = Vendedor.FieldByName(QStringLiteral("apelido")).AsString();
    const QString nome = p.PrimeiraMaiuscula(apelido);
    // Both ends count: a period from the 10th to the 20th still disables the user on the 20th and
    // frees them on the 21st.
    const bool desativado = hoje >= inicio && hoje <= fim;
    if (!desativado) LbxUsuariosAtivos << nome;
    LbxUsuariosTotal << nome;
    LbxUsuarios << nome;
    const TCampo foto = Vendedor.FieldByName(QStringLiteral("Foto32x32"));
    if (!foto.IsNull() && !foto.AsBytes().isEmpty() && apelido == p.ApelidoUsuario.Text)
      Eu32.loadFromData(foto.AsBytes());
  }
  Vendedor.Close();
}

// Each reader looks at Variaveis when called, so this may run before the instance exists and later
// scheme changes are seen; without an instance, an empty picture, white and dark blue answer.
void RegistrarVariaveis() {
  ServicosVizinhos& v = Vizinhos();
  v.DegradeePadrao = [] { return Variaveis ? Variaveis->DegradeePadrao : QPixmap(); };
  v.CorLetraDegradee = [] { return Variaveis ? Variaveis->CorLetraDegradee.FontColor : QColor(Qt::white); };
  v.CorSolida = [] { return Variaveis ? Variaveis->CorSolida.Color : QColor(Qt::darkBlue); };
}
