#include "exchange/telas/configuracao_etiqueta.h"

#include <QApplication>
#include <QPointer>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "exchange/dados/autoria_dados.h"
#include "platform/banco.h"
#include "platform/impressora_sistema.h"
#include "printing/dados/mala_direta_dados.h"
#include "printing/mala_direta.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

struct CampoEtiqueta {
  const char* nome;
  const char* rotulo;
  bool decimal;
};
const CampoEtiqueta kCampos[] = {
    {"EtqColuna", " Qtde de Colunas por página:", false},
    {"EtqAltura", " Altura da Etiqueta:", false},
    {"EtqComprimento", " Comprimento da Etiqueta:", false},
    {"EtqDistLat", " Distância entre as Etiquetas:", false},
    {"EtqDistAlt", " Distância Entre as linhas:", false},
    {"EtqTopo", " Margem Superior Primeira Etiqueta:", false},
    {"EtqMargem", " Margem Esquerda:", false},
    {"EtqAlturaPapel", " Altura da Página em (mm):", true},
    {"EtqLarguraPapel", " Largura da Página em (mm):", true},
};

QString texto(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'g', 10); }
double numero(const QLineEdit* e) {
  return QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(QString(e->text()).remove(QLatin1Char('.')));
}

}  // namespace

TConfiguracaoEtiqueta::TConfiguracaoEtiqueta(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("Autoria"));
  setWindowTitle(QStringLiteral("Configuração de Etiqueta"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* l = new QGridLayout(this);
  for (size_t i = 0; i < Campos.size(); ++i) {
    l->addWidget(new QLabel(QString::fromUtf8(kCampos[i].rotulo)), int(i), 0);
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(kCampos[i].nome));
    if (kCampos[i].decimal)
      e->setValidator(new QDoubleValidator(0, 10000, 4, e));
    else
      e->setValidator(new QIntValidator(0, 100000, e));
    l->addWidget(e, int(i), 1);
    Campos[i] = e;
  }
  ImprimirMalaDireta = new QPushButton(QStringLiteral("Teste de Impressão"), this);
  ImprimirMalaDireta->setObjectName(QStringLiteral("ImprimirMalaDireta"));
  SaidaConfiguracao = new QPushButton(QStringLiteral("Esc"), this);
  SaidaConfiguracao->setObjectName(QStringLiteral("SaidaConfiguracao"));
  l->addWidget(ImprimirMalaDireta, int(Campos.size()), 0);
  l->addWidget(SaidaConfiguracao, int(Campos.size()), 1);
  connect(ImprimirMalaDireta, &QPushButton::clicked, this, [this] { ImprimirMalaDiretaClick(); });
  connect(SaidaConfiguracao, &QPushButton::clicked, this, &QDialog::reject);
  ImprimirMalaDireta->setAutoDefault(false);
  SaidaConfiguracao->setAutoDefault(false);
}

int TConfiguracaoEtiqueta::ConfigurarEtiqueta() {
  auto* janela = new TConfiguracaoEtiqueta(FormProceda);
  if (!janela->Carregar()) {
    delete janela;
    return QDialog::Rejected;
  }
  QPointer<TConfiguracaoEtiqueta> guarda = janela;
  janela->show();
  janela->Campos[0]->setFocus();
  const int resultado = ExecutarModal(*janela);
  if (guarda) guarda->close();
  return resultado;
}

bool TConfiguracaoEtiqueta::Carregar() {
  RegrasMalaDireta::TConfigMalaDireta c;
  try {
    c = TMalaDiretaDados(FormProceda->Tmp, FormProceda->VarnelLocal).LerConfig();
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
    return false;
  }
  const double valores[] = {double(c.Colunas), double(c.Altura),  double(c.Comprimento),
                            double(c.DistLat), double(c.DistAlt), double(c.Topo),
                            double(c.Margem),  c.AlturaPapel,     c.LarguraPapel};
  for (size_t i = 0; i < Campos.size(); ++i) Campos[i]->setText(texto(valores[i]));
  return true;
}

bool TConfiguracaoEtiqueta::Gravar() {
  RegrasMalaDireta::TConfigMalaDireta c;
  c.Colunas = int(numero(Campos[0]));
  c.Altura = int(numero(Campos[1]));
  c.Comprimento = int(numero(Campos[2]));
  c.DistLat = int(numero(Campos[3]));
  c.DistAlt = int(numero(Campos[4]));
  c.Topo = int(numero(Campos[5]));
  c.Margem = int(numero(Campos[6]));
  c.AlturaPapel = numero(Campos[7]);
  c.LarguraPapel = numero(Campos[8]);
  try {
    GravarConfigEtiqueta(FormProceda->VarnelLocal, c);
  } catch (const ErroBanco& e) {
    MostrarMensagem(QStringLiteral("A configuração não foi gravada: ") + e.Mensagem, kAtencao, QStringLiteral("OK"));
    return false;
  }
  return true;
}

void TConfiguracaoEtiqueta::ImprimirMalaDiretaClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!Gravar()) {
    QApplication::restoreOverrideCursor();
    return;
  }
  // Four rows of sample labels, one in every position.
  std::vector<std::array<QString, RegrasMalaDireta::kMaximoColunas>> linhas(4);
  for (auto& linha : linhas)
    for (int k = 0; k < RegrasMalaDireta::kMaximoColunas; ++k)
      linha[size_t(k)] = QString::number(k + 1) +
                         QStringLiteral(" - Nome Cliente\rRua do Cliente\rBairro do Cliente\rCidade + Estado do "
                                        "Cliente\rCEP do Cliente");
  try {
    TMalaDiretaDados(FormProceda->Tmp, FormProceda->VarnelLocal).Gravar(linhas);
  } catch (const ErroBanco& e) {
    QApplication::restoreOverrideCursor();
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"));
    return;
  }
  QApplication::restoreOverrideCursor();
  MostrarMalaDireta(this);
}

void TConfiguracaoEtiqueta::keyPressEvent(QKeyEvent* evento) {
  ReiniciarTempoFilme();
  if (evento->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  // Enter keeps what was typed and closes.
  if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
    if (Gravar()) accept();
    return;
  }
  QDialog::keyPressEvent(evento);
}
