#include "stock/telas/grade_produto.h"

#include "schema/carga_configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "stock/produto_venda.h"
#include "stock/telas/estoque_arquivos.h"
#include "stock/telas/grade_saldo.h"

namespace {

using AtalhosHub::hub;

const QString kCelulas = QStringLiteral("DbgGradeNovo");
const QString kProdutos = QStringLiteral("Grade");

// The first row of a statement with bound values, on the network connection.
bool achar(TConsulta& c, const QString& sql, const std::map<QString, QVariant>& p) {
  c.Connection = &hub().VarnelRede;
  c.SetSQL(sql);
  for (const auto& [nome, valor] : p) c.ParamByName(nome) = valor;
  c.Open();
  return !c.Eof();
}

}  // namespace

QString DescricaoGrade(int dimensao, const QString& recno) {
  if (recno.trimmed().isEmpty() || recno.trimmed() == QLatin1String("0")) return {};
  const QString tabela = dimensao == 2 ? QStringLiteral("gradedesc2") : QStringLiteral("gradedesc1");
  TConsulta c;
  try {
    if (achar(c, QStringLiteral("select ") + tabela + QStringLiteral(" from ") + tabela +
                     QStringLiteral(" where recno=:recno limit 0,1"),
              {{QStringLiteral("recno"), recno.trimmed()}}))
      return c.Fields(0).AsString();
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Descrição de grade"), e.Mensagem);
  }
  return {};
}

TGradeProduto::TGradeProduto(TEstoqueArquivos& modulo)
    : Modulo(modulo), GradeNovo(FormProceda ? &FormProceda->VarnelRede : nullptr, QStringLiteral("grade")) {
  Modulo.MontaGrade = [this] { MontaGrade(); };
  GradeNovo.AntesInserir = [this] { return antesInserir(); };
  GradeNovo.DepoisInserir = [this] {
    GradeNovo.DefinirValor(QStringLiteral("id_estoque"), Modulo.Estoque.Recno());
  };
  GradeNovo.AntesEditar = [this] {
    if (hub().TemDireito(QStringLiteral("gradealterar"))) return true;
    return recusar(QStringLiteral(", você não tem direito a alterar itens da grade  !!!"), QStringLiteral("ERRO"),
                   kCelulas);
  };
  GradeNovo.AntesGravar = [this] { return antesGravar(); };
  GradeNovo.AntesExcluir = [this] { return antesExcluir(); };
  GradeNovo.ExcluirLinha = [](qint64 recno) {
    ExecutaSql(QStringLiteral("delete from grade where recno=") + TextoSql(QString::number(recno)), nullptr, true);
  };
}

TGradeProduto::~TGradeProduto() {
  if (Modulo.MontaGrade) Modulo.MontaGrade = nullptr;
}

QString TGradeProduto::RotuloDescricao1() {
  return TituloGradeConfigurado(1) + QStringLiteral(" [F3]");
}

QString TGradeProduto::RotuloDescricao2() {
  return TituloGradeConfigurado(2) + QStringLiteral(" [F3]");
}

void TGradeProduto::MontaGrade() {
  const QString recno = QString::number(Modulo.Estoque.Recno());
  GradeNovo.Fechar();
  try {
    GradeNovo.Abrir(QStringLiteral("select * from grade where id_estoque=") + TextoSql(recno) +
                    QStringLiteral(" order by id_gradedesc1,id_gradedesc2"));
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Grade do produto"), e.Mensagem);
    return;
  }
  if (AoMontar) AoMontar();
}

TCamposGrade TGradeProduto::CamposCalculados() const {
  TCamposGrade c;
  if (GradeNovo.Vazio() && !GradeNovo.Novo()) return c;
  c.Descricao = DescricaoGrade(1, GradeNovo.Texto(QStringLiteral("id_gradedesc1")));
  c.Descricao2 = DescricaoGrade(2, GradeNovo.Texto(QStringLiteral("id_gradedesc2")));
  const qint64 recno = GradeNovo.Recno();
  c.Saldo = recno > 0 ? SaldoCelulaGrade(QString::number(recno)) : QStringLiteral("0");
  return c;
}

bool TGradeProduto::recusar(const QString& texto, const QString& tipo, const QString& foco) {
  MostrarMensagem(hub().ApelidoUsuario.Text + texto, QStringLiteral("Atenção"), tipo);
  if (Modulo.Janela && !foco.isEmpty()) Modulo.Janela->Focar(foco);
  return false;
}

bool TGradeProduto::antesInserir() {
  if (!hub().TemDireito(QStringLiteral("gradeincluir")))
    return recusar(QStringLiteral(", você não tem direito a incluir itens da grade  !!!"), QStringLiteral("ERRO"),
                   kCelulas);
  // A product still being typed is saved first; a refused save adds no cell.
  if (Modulo.Estoque.Editando()) {
    const bool novo = Modulo.Estoque.Novo();
    try {
      if (!Modulo.Estoque.Gravar()) return false;
    } catch (const ErroBanco& e) {
      MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
      return false;
    }
    // The cells read again for the product as saved: read while it was new,
    // the reading named no product, and the cells saved from now on would
    // not show on the page until it was entered again.
    if (novo) MontaGrade();
  }
  if (Modulo.Estoque.Vazio() || Modulo.Estoque.Recno() <= 0)
    return recusar(QStringLiteral(", salve primeiro os dados do produto !!!"), QStringLiteral("OK"), kProdutos);
  return true;
}

bool TGradeProduto::antesGravar() {
  TRegistroEditavel& g = GradeNovo;
  const QString estoque = g.Texto(QStringLiteral("id_estoque")).trimmed();
  if (estoque.isEmpty() || estoque == QLatin1String("0"))
    return recusar(QStringLiteral(", salve primeiro os dados do produto !!!"), QStringLiteral("OK"), kProdutos);
  const QString desc1 = g.Texto(QStringLiteral("id_gradedesc1")).trimmed();
  const QString desc2 = g.Texto(QStringLiteral("id_gradedesc2")).trimmed();
  const qint64 proprio = g.Recno();
  TConsulta c;
  try {
    if (desc1.isEmpty() || desc1 == QLatin1String("0"))
      return recusar(QStringLiteral(", não pode ficar em branco !!!"), QStringLiteral("OK"), kCelulas);
    if (!achar(c, QStringLiteral("select recno from gradedesc1 where recno=:r"), {{QStringLiteral("r"), desc1}}))
      return recusar(QStringLiteral(", descrição 1 não existe !!!"), QStringLiteral("ERRO"), kCelulas);
    if (!desc2.isEmpty() && desc2 != QLatin1String("0")) {
      if (!achar(c, QStringLiteral("select recno from gradedesc2 where recno=:r"), {{QStringLiteral("r"), desc2}}))
        return recusar(QStringLiteral(", descrição 2 não existe !!!"), QStringLiteral("ERRO"), kCelulas);
    } else if (achar(c,
                     QStringLiteral("select recno from grade where id_estoque=:e and id_gradedesc1=:d1 and "
                                    "(id_gradedesc2 is null or id_gradedesc2=0) order by recno limit 0,1"),
                     {{QStringLiteral("e"), estoque}, {QStringLiteral("d1"), desc1}}) &&
               c.Fields(0).AsInteger() != proprio) {
      return recusar(QStringLiteral(", já existe essa descrição na grade !!!"), QStringLiteral("ERRO"), kCelulas);
    }
    const QString barra = g.Texto(QStringLiteral("codigofornecedor")).trimmed();
    if (!barra.isEmpty()) {
      QString empresa;
      if (achar(c, QStringLiteral("select empresa from estoque where recno=:e"), {{QStringLiteral("e"), estoque}}))
        empresa = c.Fields(0).AsString();
      if (achar(c,
                QStringLiteral("select grade.recno,estoque.empresa,estoque.codigo from grade inner join estoque on "
                               "grade.id_estoque=estoque.recno where grade.codigofornecedor=:b and "
                               "estoque.empresa=:empresa and grade.recno<>:proprio limit 0,1"),
                {{QStringLiteral("b"), barra}, {QStringLiteral("empresa"), empresa},
                 {QStringLiteral("proprio"), proprio}}))
        return recusar(QStringLiteral(", já existe uma grade no produto [") + c.Fields(1).AsString() +
                           QLatin1Char(' ') + c.Fields(2).AsString() +
                           QStringLiteral("] com esse código de fornecedor !!!"),
                       QStringLiteral("ERRO"), kCelulas);
      for (const char* coluna : {"codigofornecedor", "codigo"}) {
        if (achar(c,
                  QStringLiteral("select codigo from estoque where ") + QString::fromLatin1(coluna) +
                      QStringLiteral("=:b and empresa=:empresa limit 0,1"),
                  {{QStringLiteral("b"), barra}, {QStringLiteral("empresa"), empresa}}))
          return recusar(QStringLiteral(", já existe um produto [") + empresa + QLatin1Char(' ') +
                             c.Fields(0).AsString() + QStringLiteral("] com esse código de fornecedor !!!"),
                         QStringLiteral("ERRO"), kCelulas);
      }
    }
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  return true;
}

bool TGradeProduto::antesExcluir() {
  if (!hub().TemDireito(QStringLiteral("gradeexcluir")))
    return recusar(QStringLiteral(", você não tem direito a excluir itens da grade  !!!"), QStringLiteral("ERRO"),
                   kCelulas);
  const QString celula = QString::number(GradeNovo.Recno());
  TConsulta c;
  try {
    if (achar(c, QStringLiteral("select recno from grademovimento where id_grade=:g limit 0,1"),
              {{QStringLiteral("g"), celula}}))
      return recusar(QStringLiteral(", não é possível excluir esta grade pois existem lançamentos em movimentação de "
                                    "grade, será necessário excluir o movimento primeiro antes de excluir a grade to "
                                    "você não tem direito a excluir itens da grade  !!!"),
                     QStringLiteral("ERRO"), kCelulas);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return false;
  }
  const TRegistroEditavel& p = Modulo.Estoque;
  const TCamposGrade campos = CamposCalculados();
  hub().RegistraLog(QStringLiteral("exclusão de grade"),
                    QLatin1Char('[') + p.Texto(QStringLiteral("Empresa")) + QLatin1Char(' ') +
                        p.Texto(QStringLiteral("Codigo")) + QLatin1Char(' ') + p.Texto(QStringLiteral("Descricao")) +
                        QLatin1Char(']') + TituloGradeConfigurado(1) + QStringLiteral(" [") +
                        campos.Descricao + QStringLiteral("] ") + TituloGradeConfigurado(2) +
                        QStringLiteral(" [") + campos.Descricao2 + QLatin1Char(']'));
  return true;
}
