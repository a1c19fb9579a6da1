// The calibration dialog: the boxes typed by keys (litres grouped, "." as
// ","), the row kept with its time and padded documents, the intervention
// number unique within a company, Esc answering "-1", the required boxes in
// their order and a failed insert answering "-1" with the user told.
#include "fuel/lume_teste.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

#include "fuel/telas/lume_afere.h"
#include "shell/teclado_teste.h"

namespace {

class Afere : public TesteLume {
protected:
  void SetUp() override {
    TesteLume::SetUp();
    Db->CriaAfere();
    Proceda->EmpresaPadrao.Text = QStringLiteral("POSTO");
  }
  // Runs the dialog as the menu does while `teclas` types into it.
  QString Lancar(const std::function<void(TLumeAfere*)>& teclas) {
    QTimer::singleShot(0, [&] {
      ASSERT_TRUE(LumeAfere);
      Ativar(LumeAfere);
      teclas(LumeAfere);
      if (LumeAfere && LumeAfere->isVisible()) LumeAfere->BtSairClick();
    });
    return LancarAfereLume();
  }
  // The boxes in screen order, the intervention number last.
  static void Preencher(const QString& numInterv) {
    for (const char* t : {"TROCA DE LACRE", "12.345.678/0001-95", "123.456.789-09", "JOSE", "b1", "1000", "1020",
                          "20", "1234.5x"})
      DigitarEnter(QString::fromUtf8(t));
    Digitar(numInterv);
  }
};

TEST_F(Afere, AfericaoPeloTeclado) {
  const QString recno = Lancar([&](TLumeAfere* d) {
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(tela.contains(d->frameGeometry())) << tela.width() << "x" << tela.height();
    EXPECT_EQ(NomeFocado(), "EdtMotivo");
    Preencher(QStringLiteral("INT-1"));
    // Litres: "." typed as ",", the letter refused, grouped on leaving.
    EXPECT_EQ(d->EdtLitros->text(), "1.234,500");
    EXPECT_EQ(d->EdtBico->text(), "B1");
    if (!qEnvironmentVariableIsEmpty("VARNEL_CAPTURA"))
      d->grab().save(qEnvironmentVariable("VARNEL_CAPTURA") + "/afericao.png");
    Tecla(Qt::Key_S, QStringLiteral("s"), Qt::AltModifier);
  });
  EXPECT_NE(recno, "-1") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',recno,empresa,bomba,cast(litros as double),numinterv,motinterv,nominterv,"
              "concat('[',cnpjinterv,']'),concat('[',cpfinterv,']'),cast(valabert as double),"
              "cast(valfecha as double),cast(volvendas as double),date(data)=curdate()) from afere"),
            recno + "|POSTO|B1|1234.5|INT-1|TROCA DE LACRE|JOSE|[12345678000195]|[12345678909]|1000|1020|20|1");

  // The same number again in the company: refused, the dialog stays; Esc.
  EXPECT_EQ(Lancar([&](TLumeAfere* d) {
              Preencher(QStringLiteral("INT-1"));
              d->BtIncluirItenGradeClick();
              EXPECT_TRUE(Roteiro.Mostrou("já existe aferição com este número de intevenção!"));
              EXPECT_EQ(Roteiro.Mensagens().back().Titulo, "Registro Duplicado");
              EXPECT_EQ(NomeFocado(), "EdtNumInterv");
              Tecla(Qt::Key_Escape);
            }),
            "-1");
  // In another company the number is free.
  Proceda->EmpresaPadrao.Text = QStringLiteral("POSTO SUL");
  EXPECT_NE(Lancar([&](TLumeAfere*) {
              Preencher(QStringLiteral("INT-1"));
              Tecla(Qt::Key_S, QStringLiteral("s"), Qt::AltModifier);
            }),
            "-1");
  EXPECT_EQ(V("select group_concat(empresa order by recno separator '|') from afere"), "POSTO|POSTO SUL");
}

TEST_F(Afere, CamposObrigatoriosEInsercaoFalha) {
  const QString recno = Lancar([&](TLumeAfere* d) {
    const std::pair<QLineEdit*, const char*> ordem[] = {
        {d->EdtMotivo, "Preencha o motivo intervenção!"}, {d->EdtCnpj, "Preencha o CNPJ!"},
        {d->EdtCpf, "Preencha o motivo CPF!"},            {d->EdtNome, "Preencha o nome interventor!"},
        {d->EdtBico, "Preencha o bico!"},                 {d->EdtAbertura, "Preencha o valor abertura!"},
        {d->EdtFechamento, "Preencha o valor Fechamento!"}, {d->EdtVenda, "Preencha o volume de venda!"},
        {d->EdtLitros, "Preencha litros!"}, {d->EdtNumInterv, "Preencha o número da intervenção!"}};
    for (const auto& [caixa, mensagem] : ordem) {
      Roteiro.Limpar();
      d->BtIncluirItenGradeClick();
      ASSERT_EQ(Roteiro.Mensagens().size(), 1u);
      EXPECT_EQ(Roteiro.Mensagens().front().Texto, QString::fromUtf8(mensagem));
      EXPECT_EQ(Roteiro.Mensagens().front().Titulo, "Campo Obrigatório");
      EXPECT_EQ(Focado(), caixa);
      caixa->setText(QStringLiteral("1"));
    }
    d->BtIncluirItenGradeClick();
  });
  // Saved: the answer is the new row's record number, the server's own.
  EXPECT_EQ(recno, V("select recno from afere"));
  EXPECT_NE(recno, "-1");
  // A failed insert answers "-1" and says so: no calibration sale follows.
  Local("alter table afere drop column volvendas");
  Roteiro.Limpar();
  TAfericao a;
  a.NumInterv = QStringLiteral("INT-9");
  EXPECT_EQ(GravarAfericao(a, QStringLiteral("POSTO"), QStringLiteral("2026-12-14 14:30:00")), "-1");
  EXPECT_FALSE(Roteiro.Mensagens().empty());
  EXPECT_EQ(V("select count(*) from afere"), "1");
}

}  // namespace
