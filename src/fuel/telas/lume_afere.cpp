/*
 * Records a pump calibration through a modal dialog and gives the caller the new row's recno as
 * text, or "-1" when the insert failed. LancarAfereLume creates the dialog, runs it and destroys
 * it. Inside, BtIncluirItenGradeClick checks the boxes, asks AfericaoExiste whether the number is
 * taken and calls GravarAfericao, whose answer travels back in m_resultado. The event filter
 * shared by the boxes handles their colour, number format and keys.
 */
#include "fuel/telas/lume_afere.h"

#include <QDateTime>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/sql_valores.h"
#include "shared/vizinhos.h"

using AtalhosHub::hub;

QPointer<TLumeAfere> LumeAfere;

// The number is unique per company only: the same one under another company is no duplicate. One
// row is enough for the answer, so Eof right after Open means the number is free.
bool AfericaoExiste(const QString& numInterv, const QString& empresa) {
  TConsulta q(&hub().VarnelRede);
  q.SetSQL(QStringLiteral("select recno from afere where numinterv=:num and empresa=:empresa limit 1"));
  q.ParamByName(QStringLiteral("num")) = numInterv;
  q.ParamByName(QStringLiteral("empresa")) = empresa;
  q.Open();
  return !q.Eof();
}

// Inserts the row and then looks up the recno it was given. The caller must have checked with
// AfericaoExiste first, as the lookup goes by number and company alone.
QString GravarAfericao(const TAfericao& a, const QString& empresa, const QString& data) {
  // A failed insert shows its error and answers "-1": no calibration sale
  // is booked for a row that is not there.
  if (!ExecutaSqlValores(
          QStringLiteral("insert into afere (bomba,data,litros,numinterv,motinterv,nominterv,cnpjinterv,cpfinterv,"
                         "valfecha,valabert,volvendas,empresa) values (:bomba,:data,:litros,:numinterv,:motinterv,"
                         ":nominterv,:cnpj,:cpf,:valfecha,:valabert,:volvendas,:empresa)"),
          {{QStringLiteral("bomba"), a.Bomba},
           {QStringLiteral("data"), data},
           {QStringLiteral("litros"), a.Litros},
           {QStringLiteral("numinterv"), a.NumInterv},
           {QStringLiteral("motinterv"), a.MotInterv},
           {QStringLiteral("nominterv"), a.NomInterv},
           {QStringLiteral("cnpj"), RotinasTexto::SoNumeros(a.CnpjInterv, 14)},
           {QStringLiteral("cpf"), RotinasTexto::SoNumeros(a.CpfInterv, 11)},
           {QStringLiteral("valfecha"), a.ValFecha},
           {QStringLiteral("valabert"), a.ValAbert},
           {QStringLiteral("volvendas"), a.VolVendas},
           {QStringLiteral("empresa"), empresa}},
          true))
    return QStringLiteral("-1");
  // The highest recno comes first, so the row just inserted is the one found.
  TConsulta q(&hub().VarnelRede);
  q.SetSQL(QStringLiteral("select recno from afere where numinterv=:num and empresa=:empresa order by recno desc limit 1"));
  q.ParamByName(QStringLiteral("num")) = a.NumInterv;
  q.ParamByName(QStringLiteral("empresa")) = empresa;
  q.Open();
  return q.Eof() ? QStringLiteral("-1") : q.FieldByName(QStringLiteral("recno")).AsString();
}

namespace {

// A maximo of 0 or less leaves the length QLineEdit has by default.
QLineEdit* afereCaixa(QWidget* pai, const char* nome, int maximo) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QString::fromLatin1(nome));
  if (maximo > 0) e->setMaxLength(maximo);
  return e;
}

// The hub's working date with the time of day.
QString afereDataHora() {
  // Tries three sources in turn: the hub's date and time, then the hub's date with the computer's
  // time, then the computer's date and time. The display form becomes the database form:
  // "05/03/2024 14:30:00" gives "2024-03-05 14:30:00".
  const TFormProceda& p = hub();
  QDateTime agora = QDateTime::fromString(p.DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  if (!agora.isValid()) {
    QDate hoje = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
    if (!hoje.isValid()) hoje = QDate::currentDate();
    agora = QDateTime(hoje, QTime::currentTime());
  }
  return agora.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

}  // namespace

TLumeAfere::TLumeAfere(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("LumeAfere"));
  setWindowTitle(QStringLiteral("Registros de Aferições"));
  // The dialog must outlive its closing, because LancarAfere reads m_resultado after exec() and
  // LancarAfereLume does the deleting.
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* raiz = new QVBoxLayout(this);
  auto* titulo = new QLabel(QStringLiteral(" Registro de aferição"), this);
  QFont f = titulo->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 4);
  titulo->setFont(f);
  raiz->addWidget(titulo);
  auto* form = new QFormLayout;
  EdtMotivo = afereCaixa(this, "EdtMotivo", 50);
  // 18 and 14 characters leave room for the punctuated forms, 00.000.000/0000-00 and
  // 000.000.000-00; GravarAfericao reduces them to 14 and 11 digits.
  EdtCnpj = afereCaixa(this, "EdtCnpj", 18);
  EdtCpf = afereCaixa(this, "EdtCpf", 14);
  EdtNome = afereCaixa(this, "EdtNome", 50);
  EdtBico = afereCaixa(this, "EdtBico", 2);
  EdtAbertura = afereCaixa(this, "EdtAbertura", 20);
  EdtFechamento = afereCaixa(this, "EdtFechamento", 20);
  EdtVenda = afereCaixa(this, "EdtVenda", 20);
  EdtLitros = afereCaixa(this, "EdtLitros", 16);
  EdtNumInterv = afereCaixa(this, "EdtNumInterv", 44);
  form->addRow(QStringLiteral("Motivo Intervenção"), EdtMotivo);
  form->addRow(QStringLiteral("CNPJ Interventor"), EdtCnpj);
  form->addRow(QStringLiteral("CPF Interventor"), EdtCpf);
  form->addRow(QStringLiteral("Nome Interventor"), EdtNome);
  form->addRow(QStringLiteral("Bico"), EdtBico);
  form->addRow(QStringLiteral("Abertura"), EdtAbertura);
  form->addRow(QStringLiteral("Fechamento"), EdtFechamento);
  form->addRow(QStringLiteral("Venda"), EdtVenda);
  form->addRow(QStringLiteral("Litros"), EdtLitros);
  form->addRow(QStringLiteral("Nº Intervenção"), EdtNumInterv);
  raiz->addLayout(form);
  auto* botoes = new QHBoxLayout;
  BtMenuPaf = new QPushButton(QStringLiteral("Menu Fiscal"), this);
  BtMenuPaf->setObjectName(QStringLiteral("BtMenuPaf"));
  BtMenuPaf->setVisible(hub().VersaoEspecial.Text == QLatin1String("PAF"));
  BtSiga = new QPushButton(QStringLiteral("&Siga"), this);
  BtSiga->setObjectName(QStringLiteral("BtIncluirItenGrade"));
  BtSair = new QPushButton(QStringLiteral("Esc"), this);
  BtSair->setObjectName(QStringLiteral("BtSair"));
  // Otherwise QDialog would make one of these the default button, pressed by Enter, whereas Enter
  // here moves to the next box.
  for (QPushButton* b : {BtMenuPaf, BtSiga, BtSair}) b->setAutoDefault(false);
  botoes->addWidget(BtMenuPaf);
  botoes->addStretch();
  botoes->addWidget(BtSiga);
  botoes->addWidget(BtSair);
  raiz->addLayout(botoes);
  connect(BtSiga, &QPushButton::clicked, this, [this] { BtIncluirItenGradeClick(); });
  connect(BtSair, &QPushButton::clicked, this, [this] { BtSairClick(); });
  connect(BtMenuPaf, &QPushButton::clicked, this, [this] { BtMenuPafClick(); });
  // Has to come after the ten boxes are created, since it reaches only those that exist by now.
  for (QLineEdit* e : findChildren<QLineEdit*>()) e->installEventFilter(this);
  EdtBico->setText(QString());
  // textEdited fires for the user's typing and not for setText, so the handler does not call
  // itself. setText sends the cursor to the end, so its place is saved and put back; without that,
  // a letter typed in the middle would throw the cursor off.
  connect(EdtBico, &QLineEdit::textEdited, this, [this](const QString& t) {
    const int pos = EdtBico->cursorPosition();
    EdtBico->setText(t.toUpper());
    EdtBico->setCursorPosition(pos);
  });
  EdtMotivo->setFocus();
}

// Decides which boxes take only digits and a comma and are regrouped when left.
bool TLumeAfere::ehNumero(QObject* o) const {
  return o == EdtLitros || o == EdtAbertura || o == EdtFechamento || o == EdtVenda;
}

bool TLumeAfere::eventFilter(QObject* objeto, QEvent* evento) {
  auto* caixa = qobject_cast<QLineEdit*>(objeto);
  if (!caixa) return QDialog::eventFilter(objeto, evento);
  switch (evento->type()) {
    // Leaves by break, so the box still gets the focus event and shows its cursor.
    case QEvent::FocusIn: {
      QPalette p = caixa->palette();
      p.setColor(QPalette::Base, Qt::yellow);
      caixa->setPalette(p);
      break;
    }
    case QEvent::FocusOut:
      caixa->setPalette(palette());
      // EdtLitrosExit: the number shown in the grouped form.
      if (ehNumero(caixa) && !caixa->text().trimmed().isEmpty())
        caixa->setText(RotinasNumero::TextoAgrupado(RotinasNumero::TextoParaValor(caixa->text()), 3, 18));
      break;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(evento);
      if (k->key() == Qt::Key_Escape) {
        BtSairClick();
        return true;
      }
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // Follows the order in which the widgets were created, which for the boxes is that of the
        // form, so Enter walks down it.
        focusNextChild();
        return true;
      }
      // EdtLitrosKeyPress: "." becomes ","; only digits and "," go in.
      if (ehNumero(caixa) && !k->text().isEmpty() && k->text().at(0).isPrint()) {
        const QChar c = k->text().at(0);
        // insert() writes at the cursor and replaces a selection, as typing would. Returning true
        // then keeps the pressed key from being added as well: the keys 1 . 5 give "1,5".
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
          caixa->insert(QStringLiteral(","));
          return true;
        }
        if (!c.isDigit()) return true;
      }
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(objeto, evento);
}

void TLumeAfere::BtIncluirItenGradeClick() {
  // Checked in the order of the form, and the first blank box stops the save, gets the message and
  // takes the focus.
  const struct {
    QLineEdit* caixa;
    const char* mensagem;
  } obrigatorios[] = {
      {EdtMotivo, "Preencha o motivo intervenção!"},     {EdtCnpj, "Preencha o CNPJ!"},
      {EdtCpf, "Preencha o motivo CPF!"},                {EdtNome, "Preencha o nome interventor!"},
      {EdtBico, "Preencha o bico!"},                     {EdtAbertura, "Preencha o valor abertura!"},
      {EdtFechamento, "Preencha o valor Fechamento!"},   {EdtVenda, "Preencha o volume de venda!"},
      {EdtLitros, "Preencha litros!"},                   {EdtNumInterv, "Preencha o número da intervenção!"},
  };
  for (const auto& o : obrigatorios)
    if (o.caixa->text().trimmed().isEmpty()) {
      MostrarMensagem(QString::fromUtf8(o.mensagem), QStringLiteral("Campo Obrigatório"), QStringLiteral("ERRO"));
      o.caixa->setFocus();
      return;
    }
  const QString empresa = hub().EmpresaPadrao.Text;
  if (AfericaoExiste(EdtNumInterv->text(), empresa)) {
    MostrarMensagem(QStringLiteral("já existe aferição com este número de intevenção!"),
                    QStringLiteral("Registro Duplicado"), QStringLiteral("ERRO"));
    EdtNumInterv->setFocus();
    return;
  }
  TAfericao a;
  // The handler on the box covers typing only, so the capitals are made sure of here.
  a.Bomba = EdtBico->text().toUpper();
  a.NumInterv = EdtNumInterv->text();
  a.MotInterv = EdtMotivo->text();
  a.NomInterv = EdtNome->text();
  a.CnpjInterv = EdtCnpj->text();
  a.CpfInterv = EdtCpf->text();
  // The four numbers may be grouped, if their box lost the focus, or still as typed when Alt+S is
  // pressed from inside it, so they go through TextoParaValor, which the focus handler uses too.
  a.Litros = RotinasNumero::TextoParaValor(EdtLitros->text());
  a.ValFecha = RotinasNumero::TextoParaValor(EdtFechamento->text());
  a.ValAbert = RotinasNumero::TextoParaValor(EdtAbertura->text());
  a.VolVendas = RotinasNumero::TextoParaValor(EdtVenda->text());
  const QString recno = GravarAfericao(a, empresa, afereDataHora());
  if (recno == QLatin1String("-1")) return;  // told by the statement routine; the dialog stays
  // Must be set before accept(), which ends exec() and lets LancarAfere copy it.
  m_resultado = recno;
  accept();
}

// Leaves m_resultado as it was, so the caller gets the value it held before.
void TLumeAfere::BtSairClick() { reject(); }

void TLumeAfere::BtMenuPafClick() {
  // The callback may not be set, in which case the button does nothing.
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TMenuFiscalPAF.Executar"), {QStringLiteral("x")});
}

// exec() blocks until the dialog is accepted or rejected, and resultado is written in both cases.
void TLumeAfere::LancarAfere(QString& resultado) {
  adjustSize();
  EdtMotivo->setFocus();
  exec();
  resultado = m_resultado;
}

QString LancarAfereLume() {
  if (!FormProceda) return QStringLiteral("-1");
  LumeAfere = new TLumeAfere;
  QString resultado;
  LumeAfere->LancarAfere(resultado);
  // The dialog has no parent, so it is freed here, once the result has been copied out; the
  // QPointer then turns null by itself.
  delete LumeAfere.data();
  return resultado;
}
