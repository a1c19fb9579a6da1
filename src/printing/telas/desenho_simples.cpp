#include "printing/telas/desenho_simples.h"

#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "platform/banco.h"
#include "schema/layouts_padrao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/registro_editavel.h"
#include "shared/rotinas_numero.h"

TDesenhoSimples::TDesenhoSimples(const QString& nome, const QString& titulo, const QString& tabela,
                                 std::vector<TCampoLayout> campos, const QSize& area, const QString& unidade,
                                 QWidget* parent)
    : TDesenhoLayout(nome, titulo, tabela, parent), m_campos(std::move(campos)), m_area(area) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Montar();
  // No paper list, no zoom, no bands but the one area.
  Imprimir->setText(QStringLiteral("&Preview"));
  Imprimir->setToolTip(QStringLiteral("Pré Impressão na Tela"));
  Preview->hide();
  QHBoxLayout* linha = LinhaBarra(1);
  for (int i = 0; i < linha->count(); ++i)
    if (QWidget* w = linha->itemAt(i)->widget()) w->hide();
  // The paper in millimetres, typed; only numbers are taken.
  const auto medida = [this, linha](const QString& titulo, const char* nomeEdit, const char* coluna) {
    linha->addWidget(new QLabel(titulo, Barra));
    auto* e = new QLineEdit(Barra);
    e->setObjectName(QLatin1String(nomeEdit));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}(,\\d{0,4})?")), e));
    e->setMaximumWidth(80);
    linha->addWidget(e);
    const QString c = QLatin1String(coluna);
    connect(e, &QLineEdit::textEdited, this, [this, c](const QString& texto) {
      Registro()->DefinirValor(c, texto.trimmed().isEmpty() ? QVariant() : QVariant(RotinasNumero::TextoParaValor(texto)));
    });
    return e;
  };
  EdPapelAlt = medida(QStringLiteral("Altura (") + unidade + QLatin1Char(')'), "EdPapelAlt", "PapelAlt");
  EdPapelLargura = medida(QStringLiteral("Largura (") + unidade + QLatin1Char(')'), "EdPapelLargura", "PapelLargura");
  linha->addStretch(1);
  LinhaBarra(2)->addWidget(Status, 1);
  // The paper edits are checked by their own validation: no custom-paper check.
  Registro()->AntesGravar = [] { return true; };

  const QMap<QString, QString> padrao = LinhaPadraoLayout(tabela);
  for (const TCampoLayout& c : m_campos) CriarCampo(c, padrao);
  LimparAlterado();
  AssimilaCFDP();
  QApplication::restoreOverrideCursor();
}

TDesenhoSimples::~TDesenhoSimples() = default;

void TDesenhoSimples::AssimilaCFDP() {
  TRegistroEditavel& r = *Registro();
  MostrarAtualizado();
  // The stored paper is kept for a refused save; the image is the area.
  TipoPapel();
  DefinirPapel(m_area.width(), m_area.height());
  DefinirAlturaBanda(Cabecalho, m_area.height());
  DefinirAlturaBanda(Rodape, 0);
  DefinirAlturaBanda(Corpo, 0);
  DefinirFonte(QStringLiteral("Arial"), 8);
  const auto numero = [&r](const char* coluna) {
    const QVariant v = r.Campo(QLatin1String(coluna));
    return v.isNull() ? QString() : RotinasNumero::TextoGeral(v.toDouble());
  };
  EdPapelAlt->setText(numero("PapelAlt"));
  EdPapelLargura->setText(numero("PapelLargura"));
  for (const TCampoLayout& c : m_campos) CarregarCampo(c);
  AplicarZoom();
}

void TDesenhoSimples::GravaConfig() {
  TRegistroEditavel& r = *Registro();
  for (const TCampoLayout& c : m_campos) GravarCampo(c);
  r.DefinirValor(QStringLiteral("Atualizado"), QDateTime::currentDateTime());
  if (Postar()) LimparAlterado();
}

void TDesenhoSimples::Socorro(QWidget*) {
  if (FormProceda) FormProceda->ChamaAjuda(QStringLiteral("216"));
}

void TDesenhoSimples::ImpressaoDeTeste(const std::function<void()>& preparar, TRelatorio& relatorio,
                                       const QString& modo) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bool montado = false;
  try {
    preparar();
    montado = true;
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível preparar a impressão de teste: ") +
                        e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
  }
  QApplication::restoreOverrideCursor();
  if (montado) FormProceda->PrepararRelatorio(this, &relatorio, nullptr, nullptr, nullptr, modo);
  TFormProceda::FocaControle(EdPapelAlt);
}
