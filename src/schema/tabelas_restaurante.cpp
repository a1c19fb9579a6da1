// Restaurant tables: the tables of the hall with their current state, the
// kitchen display queue, the pre-bill terminals and the kitchen notes, shared
// by every terminal, and the pizza work tables of the terminal.
#include "schema/declaracao.h"
#include "schema/generico_db.h"

#include <QDate>

#include "shared/proceda.h"

namespace {

const ColunaDeclarada kMesas[] = {
    {"Recno", "Int", ""},
    {"Mesa", "varchar", "4"},
    {"Situacao", "varchar", "12"},
    {"Fumante", "varchar", "1"},
    {"NumeroVenda", "varchar", "15"},
    {"Garcom", "varchar", "40"},
    {"GarcomPadrao", "varchar", "40"},
    {"ComissaoPer", "double", "16,4"},
    {"ComissaoRs", "double", "16,4"},
    {"Total", "double", "16,4"},
    {"Imagem", "Blob", ""},
    {"Cliente", "varchar", "60"},
    {"CobrarServicos", "varchar", "1"},
    {"Setor", "varchar", "20"},
    {"Empresa", "varchar", "15"},
    {"UltimoPedido", "dateTime", ""},
    {"Abertura", "dateTime", ""},
    {"SemComissaoTmp", "varchar", "1"},
    {"precopromocao", "varchar", "1"},
};

const ColunaDeclarada kCozinha[] = {
    {"Recno", "int", ""},
    {"recnovendadet", "int", ""},
    {"Mesa", "varchar", "4"},
    {"descricao", "varchar", "60"},
    {"obs", "varchar", "60"},
    {"Garcom", "varchar", "40"},
    {"entrada", "dateTime", ""},
    {"saida", "dateTime", ""},
    {"duracao", "Int", ""},
    {"tempopreparo", "Int", ""},
    {"atraso", "Int", ""},
    {"Qtde", "double", "16,4"},
    {"Numero", "varchar", "20"},
    {"Maquina", "varchar", "2"},
    {"empresa", "varchar", "15"},
};

// A table payment between its fiscal coupon and its recording: one row per
// company and sale while a terminal is paying it.
const ColunaDeclarada kPagamentoMesa[] = {
    {"Recno", "Int", ""},
    {"Empresa", "varchar", "15"},
    {"Numero", "varchar", "15"},
    {"Maquina", "varchar", "10"},
    {"Coo", "varchar", "10"},
    {"DataHora", "dateTime", ""},
};

const ColunaDeclarada kTermPreConta[] = {
    {"Recno", "Int", ""},
    {"ipterminal", "varchar", "20"},
    {"Impressora", "varchar", "150"},
    {"PreContaPapel", "varchar", "60"},
};

const ColunaDeclarada kObsCoz[] = {
    {"Recno", "Int", ""},
    {"codigo", "varchar", "3"},
    {"descricao", "varchar", "30"},
};

const ColunaDeclarada kPizza[] = {
    {"Recno", "int", ""},
    {"Codigo", "varchar", "11"},
    {"Descricao", "varchar", "80"},
    {"CodigoFornecedor", "varchar", "22"},
    {"Fatias", "int", ""},
    {"qtde", "double", "16,4"},
    {"Valor", "double", "16,4"},
    {"EmpresaBaixa", "varchar", "15"},
    {"ValorCheio", "double", "16,4"},
    {"obs", "varchar", "30"},
};

const ColunaDeclarada kPizzaTerm[] = {
    {"Recno", "int", ""},
    {"terminal", "varchar", "20"},
    {"codigo", "varchar", "11"},
    {"totalFatias", "int", ""},
    {"Fatias", "int", ""},
};

// The kitchen notes a waiter picks by code (codes 15, 16 and 18 read alike).
const char* const kNotasCozinha[][2] = {
    {"1", "VIAGEM"},     {"2", "C/ACUCAR"},          {"3", "S/ACUCAR"},       {"4", "C/GELO"},
    {"5", "S/GELO"},     {"6", "C/GELO E LIMAO"},    {"7", "S/GELO E S/ACUCAR"}, {"8", "S/SAL"},
    {"9", "S/CEBOLA"},   {"10", "S/COENTRO"},        {"11", "S/TOMATE/CEBOLA"}, {"12", "S/TOMATE"},
    {"13", "POUCO AZEITE"}, {"14", "POUCO SAL"},     {"15", "BEM PASSADO"},   {"16", "BEM PASSADO"},
    {"18", "BEM PASSADO"}, {"19", "AO PONTO"},       {"20", "NA CHAPA"},      {"41", "MAIS MOLHO"},
    {"50", "AGUARDAR ENTRADA"}, {"56", "NA REFEICAO"},
};

// Opens a query on the network database; a failure is only logged. A table
// not created yet (a fresh database) holds nothing to restore.
bool abrir(TConsulta& q, const QString& sql) {
  q.Connection = &FormProceda->VarnelRede;
  q.SetSQL(sql);
  try {
    q.Open();
    return true;
  } catch (const ErroBanco& e) {
    constexpr unsigned kTabelaInexistente = 1146;
    if (e.Codigo != kTabelaInexistente)
      FormProceda->RegistraLog(QStringLiteral("Recupera Mesas"), sql + QStringLiteral("\r\n") + e.Mensagem);
    return false;
  }
}

bool temLinha(const QString& sql) {
  TConsulta q;
  return abrir(q, sql) && !q.Eof();
}

}  // namespace

void TGenericoDb::declararRestaurante() {
  Declarar(QStringLiteral("mesas"), &TGenericoDb::CriaMesas);
  Declarar(QStringLiteral("cozinha"), &TGenericoDb::CriaCozinha);
  Declarar(QStringLiteral("pagamentomesa"), &TGenericoDb::CriaPagamentoMesa);
  Declarar(QStringLiteral("termpreconta"), &TGenericoDb::CriaTermPreConta);
  Declarar(QStringLiteral("obscoz"), &TGenericoDb::CriaObsCoz);
  Declarar(QStringLiteral("tmp\\pizza"), &TGenericoDb::CriaTmpPizza);
  Declarar(QStringLiteral("tmp\\pizzaterm"), &TGenericoDb::CriaTmpPizzaTerm);
}

void TGenericoDb::CriaMesas(QObject*) {
  DeclararTabela(QStringLiteral("Rede"), QStringLiteral("mesas"), kMesas);
  // A table is found by its company and number.
  IndiceTabela(QStringLiteral("Rede"), QStringLiteral("mesas"), "EmpMesa", "empresa,mesa");
  QList<QStringList> livres;
  for (int n = 1; n <= 100; ++n)
    livres << QStringList{TFormProceda::ZerosEsquerda(n, 3), QStringLiteral("L"), QString(), QStringLiteral("S"),
                          QStringLiteral("N")};
  const QString insercao = QStringLiteral("insert into mesas (mesa,situacao,empresa,CobrarServicos,fumante)   VALUES ");
  if (SemearTabela(QStringLiteral("mesas"), QStringLiteral("mesa"), insercao, livres)) RecuperaMesas();
}

void TGenericoDb::RecuperaMesas() {
  TFormProceda& p = *FormProceda;
  QDate hoje = QDate::fromString(p.DataDisplay.Text.trimmed(), QStringLiteral("dd/MM/yyyy"));
  if (!hoje.isValid()) hoje = QDate::currentDate();
  TConsulta vendas;
  if (!abrir(vendas, QStringLiteral("select numero,placa,observacao from venda where data='") +
                         hoje.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'')))
    return;
  const QString empresa = TextoSql(p.EmpresaPadrao.Text);
  for (; !vendas.Eof(); vendas.Next()) {
    const QString numero = vendas.FieldByName(QStringLiteral("numero")).AsString();
    // The table is the number the plate field holds ("Mesa 7" is table 007).
    const QString placa = TFormProceda::SoNumeros(vendas.FieldByName(QStringLiteral("placa")).AsString());
    // A sale without a table is no table of the hall.
    if (numero.isEmpty() || placa.isEmpty()) continue;
    if (!temLinha(QStringLiteral("select numero from vendadet where numero=") + TextoSql(numero) +
                  QStringLiteral(" limit 0,1")))
      continue;
    // A paid sale has its titles in the ledger; a sale whose ledger cannot be
    // read is left alone.
    TConsulta titulos;
    if (!abrir(titulos, QStringLiteral("select documento from recpag where documento like '") + EscaparSql(numero) +
                            QStringLiteral("%' limit 0,1")) ||
        !titulos.Eof())
      continue;
    const QString mesa = TextoSql(placa.rightJustified(3, QLatin1Char('0')));
    const QString situacao =
        vendas.FieldByName(QStringLiteral("observacao")).AsString().contains(QLatin1String("Saida"))
            ? QStringLiteral("'C'")
            : QStringLiteral("'F'");
    // The hundred default tables carry no company: they serve the default one.
    const QString daEmpresa = QStringLiteral(" where mesa=") + mesa + QStringLiteral(" and (empresa=") + empresa +
                              QStringLiteral(" or empresa='' or empresa is null)");
    if (temLinha(QStringLiteral("select mesa from mesas") + daEmpresa + QStringLiteral(" limit 0,1")))
      ExecutaSqlSemReplicacao(QStringLiteral("update mesas set situacao=") + situacao +
                              QStringLiteral(",numerovenda=") + TextoSql(numero) + daEmpresa);
    else
      ExecutaSqlSemReplicacao(
          QStringLiteral("insert into mesas (mesa,situacao,numerovenda,empresa,fumante)   VALUES (") + mesa +
          QLatin1Char(',') + situacao + QLatin1Char(',') + TextoSql(numero) + QLatin1Char(',') + empresa +
          QStringLiteral(",'N')"));
  }
}

void TGenericoDb::CriaCozinha(QObject*) {
  DeclararTabela(QStringLiteral("Rede"), QStringLiteral("cozinha"), kCozinha);
  // One row per item: displays feeding at the same moment meet on the key.
  ChaveUnicaTabela(QStringLiteral("Rede"), QStringLiteral("cozinha"), "recnovendadet", "recnovendadet");
}

void TGenericoDb::CriaPagamentoMesa(QObject*) {
  DeclararTabela(QStringLiteral("Rede"), QStringLiteral("pagamentomesa"), kPagamentoMesa);
  IndiceTabela(QStringLiteral("Rede"), QStringLiteral("pagamentomesa"), "EmpNumero", "empresa,numero");
}

void TGenericoDb::CriaTermPreConta(QObject*) {
  DeclararTabela(QStringLiteral("Rede"), QStringLiteral("termpreconta"), kTermPreConta);
  FormProceda->CriarIndice(QStringLiteral("Rede"), QStringLiteral("termpreconta"), QStringLiteral("ipterminal"),
                           QStringLiteral("ipterminal"));
}

void TGenericoDb::CriaObsCoz(QObject*) {
  DeclararTabela(QStringLiteral("Rede"), QStringLiteral("obscoz"), kObsCoz);
  QList<QStringList> notas;
  for (const auto& nota : kNotasCozinha) notas << QStringList{QLatin1String(nota[0]), QLatin1String(nota[1])};
  SemearTabela(QStringLiteral("obscoz"), QStringLiteral("codigo"),
               QStringLiteral("insert into obscoz (codigo,descricao) VALUES "), notas);
}

void TGenericoDb::CriaTmpPizza(QObject*) { DeclararTabela(QStringLiteral("Tmp"), QStringLiteral("pizza"), kPizza); }

void TGenericoDb::CriaTmpPizzaTerm(QObject*) {
  DeclararTabela(QStringLiteral("Tmp"), QStringLiteral("pizzaterm"), kPizzaTerm);
}
