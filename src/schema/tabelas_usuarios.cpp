// Users, user groups and the time clock: the user table of earlier versions
// `senhagr` with the conversion of the still older per-module password
// tables into it, the session table, the salary groups and the time-clock
// days and occurrences.
#include "schema/declaracao.h"
#include "schema/generico_db.h"

#include "shared/proceda.h"
#include "shared/variaveis.h"

namespace {

const ColunaDeclarada kSenhaGr[] = {
    {"Recno", "int", ""},
    {"Apelido", "varchar", "40"},
    {"Empresa", "varchar", "15"},
    {"Senha", "varchar", "20"},
    {"Nome", "varchar", "50"},
    {"TipoUsuario", "varchar", "10"},
    {"LoginRede", "varchar", "30"},
    {"SenhaRede", "varchar", "30"},
    {"Algoritimo", "varchar", "40"},
    {"EmailAssinatura", "varchar", "100"},
    {"Emailusuario", "varchar", "100"},
    {"Emailsenha", "varchar", "100"},
    {"Sexo", "varchar", "1"},
    {"descontopercentual", "double", "10,2"},
    {"HomePage", "longblob", ""},
    {"setor", "varchar", "30"},
    {"FeriasInicio", "date", ""},
    {"FeriasFim", "date", ""},
    {"Foto", "longblob", ""},
    {"Direitos", "longblob", ""},
};

const ColunaDeclarada kUsuario[] = {
    {"Recno", "int", ""},
    {"Usuario", "varchar", "40"},
    {"id_vendedor", "int", ""},
    {"Micro", "varchar", "40"},
    {"Sistema", "varchar", "30"},
    {"Data", "datetime", ""},
    {"DataAtividade", "datetime", ""},
    {"Bloqueio", "varchar", "1"},
    {"versao", "varchar", "15"},
    {"setor", "varchar", "30"},
    {"sexo", "varchar", "1"},
    {"tipo", "varchar", "20"},
};

const ColunaDeclarada kVendedorGrupoSalario[] = {
    {"Recno", "int", ""},
    {"grupo", "varchar", "30"},
    {"funcao", "text", ""},
    {"salarioinicial", "double", "10,2"},
    {"percentual", "double", "5,2"},
    {"qtdenivel", "int", ""},
};

const ColunaDeclarada kPonto[] = {
    {"Recno", "int", ""},
    {"usuario", "varchar", "40"},
    {"data", "date", ""},
    {"Entradaturnoum", "time", ""},
    {"Saidaturnoum", "time", ""},
    {"Entradaturnodois", "time", ""},
    {"Saidaturnodois", "time", ""},
    {"EntradaPrevistaturnoum", "time", ""},
    {"SaidaPrevistaturnoum", "time", ""},
    {"EntradaPrevistaturnodois", "time", ""},
    {"SaidaPrevistaturnodois", "time", ""},
    {"CorrecaoEntradaturnoum", "time", ""},
    {"CorrecaoSaidaturnoum", "time", ""},
    {"CorrecaoEntradaturnodois", "time", ""},
    {"CorrecaoSaidaturnodois", "time", ""},
    {"HoraExtraPrevistainicio", "time", ""},
    {"HoraExtraPrevistafim", "time", ""},
    {"motivo", "varchar", "30"},
    {"Ocorrencia", "varchar", "100"},
    {"usuarioocorrencia", "varchar", "15"},
    {"micro", "varchar", "50"},
};

const ColunaDeclarada kPontoOco[] = {
    {"Recno", "int", ""},
    {"descricao", "varchar", "30"},
    {"objetivo", "blob", ""},
};

// The password table that each module kept before `senhagr`.
const char* const kSenhasAntigas[][2] = {
    {"DENTAL VARNEL", "senhadt"}, {"ESTOQUE", "senhaest"},      {"VARNEL", "senhage"},  {"INTEGRAX", "senha"},
    {"FRENTE DE CAIXA", "senhacx"}, {"OFICINA", "senhaof"},     {"MELVORA", "senhago"}, {"PRODUCAO", "senhapd"},
    {"SOLVETRA", "senhafc"},      {"CINELOR", "senhavb"},       {"LUME NEGRO", "senhaou"}, {"COBRANCA", "senhaco"},
    {"ORVISEL", "senhase"},       {"SAUDE", "senhasa"},         {"TELEMARKETING", "senhate"}, {"BENS", "senhabe"},
};

QString tabelaSenhaAntiga(const QString& modulo) {
  for (const auto& par : kSenhasAntigas)
    if (modulo.toUpper() == QLatin1String(par[0])) return QLatin1String(par[1]);
  return {};
}

QString ondeApelido(const QString& apelido) { return QStringLiteral(" where apelido=") + TextoSql(apelido); }

// The rights of an old row: each one-character column becomes "<column>[T]"
// (value "T") or "<column>[F]", merged into a rights list through the rights
// catalogue. A right the catalogue does not know is logged and skipped.
QStringList direitosDaLinha(TConsulta& velha, const QString& tabela) {
  TFormProceda& p = *FormProceda;
  QStringList direitos;
  for (int i = 0; i < velha.FieldCount(); ++i) {
    if (velha.FieldInfo(i).Tamanho != 1) continue;
    const QString chave = velha.FieldInfo(i).Nome;
    const QString marca = velha.Fields(i).AsString() == QLatin1String("T") ? QStringLiteral("[T]")
                                                                          : QStringLiteral("[F]");
    // A right is found by its key in braces, so that a short key never takes
    // the line of a longer one that contains it.
    const QString procurada = QLatin1Char('{') + chave + QLatin1Char('}');
    const int linha = TFormProceda::PosicaoNoMemo(direitos, procurada);
    if (linha >= 0) {
      if (!direitos[linha].contains(QLatin1String("[T]")) && !direitos[linha].contains(QLatin1String("[F]")))
        direitos[linha] += marca;
      continue;
    }
    const int modelo = TFormProceda::PosicaoNoMemo(p.SenhaBase, procurada);
    if (modelo < 0) {
      p.RegistraLog(QStringLiteral("System Comando"), QStringLiteral("Arquivo de Senha ") + tabela +
                                                          QStringLiteral(" Variavel ") + chave +
                                                          QStringLiteral(" não encontrada !!!"));
      continue;
    }
    QString nova = p.SenhaBase[modelo].trimmed();
    if (nova.endsWith(QLatin1String("#T")) || nova.endsWith(QLatin1String("#F"))) nova.chop(2);
    direitos << nova + marca;
  }
  return direitos;
}

// Brings one old user into `senhagr`; a user already there keeps its row and
// password. False when any statement failed.
bool converterUsuario(TConsulta& velha, const QString& tabela) {
  TFormProceda& p = *FormProceda;
  const QString apelido = velha.FieldByName(QStringLiteral("apelido")).AsString();
  TConsulta atual;
  if (!p.AbreQueryAviso(atual, &p.VarnelRede, QStringLiteral("select apelido from senhagr") + ondeApelido(apelido),
                        false))
    return false;
  bool ok = true;
  if (atual.Eof())
    ok = ExecutaSqlSemReplicacao(
        QStringLiteral("insert into senhagr (apelido,nome,tipousuario,senha)   VALUES (") + TextoSql(apelido) +
        QLatin1Char(',') + TextoSql(velha.FieldByName(QStringLiteral("nome")).AsString()) + QLatin1Char(',') +
        TextoSql(velha.FieldByName(QStringLiteral("tipousuario")).AsString()) + QLatin1Char(',') +
        TextoSql(velha.FieldByName(QStringLiteral("senha")).AsString()) + QLatin1Char(')'));
  const auto atualizar = [&](const char* coluna, const QString& valor) {
    ok = ExecutaSqlSemReplicacao(QStringLiteral("update senhagr set ") + QLatin1String(coluna) + QLatin1Char('=') +
                                 valor + ondeApelido(apelido)) &&
         ok;
  };
  for (const char* coluna : {"algoritimo", "emailassinatura", "homepage", "setor"}) {
    const auto campo = velha.FindField(QLatin1String(coluna));
    if (campo && !campo->AsString().isEmpty()) atualizar(coluna, TextoSql(campo->AsString()));
  }
  if (velha.FindField(QStringLiteral("feriasinicio")))
    for (const char* coluna : {"feriasinicio", "feriasfim"}) {
      const auto campo = velha.FindField(QLatin1String(coluna));
      if (campo && !campo->AsString().isEmpty()) atualizar(coluna, TFormProceda::DataSql(campo->AsString()));
    }
  const QStringList direitos = direitosDaLinha(velha, tabela);
  QString texto;
  for (const QString& l : direitos) texto += l + QStringLiteral("\r\n");
  atualizar("direitos", TextoSql(texto));
  return ok;
}

// Folds the old password table of the active module into `senhagr`. The old
// table is dropped only when every one of its users was converted, so a user
// whose conversion failed is still there for the next start.
void converterSenhasAntigas() {
  const QString tabela = tabelaSenhaAntiga(Variaveis ? Variaveis->NomeModulo : QString());
  if (tabela.isEmpty()) return;
  TFormProceda& p = *FormProceda;
  TConsulta velha;
  if (!p.AbreQueryAvisoCria(velha, &p.VarnelRede, QStringLiteral("select * from ") + tabela, false)) return;
  bool todos = true;
  for (; !velha.Eof(); velha.Next()) todos = converterUsuario(velha, tabela) && todos;
  velha.Close();
  if (todos)
    ExecutaSqlSemReplicacao(QStringLiteral("drop table ") + tabela);
  else
    p.RegistraLog(QStringLiteral("System Comando"), QStringLiteral("Arquivo de Senha ") + tabela +
                                                        QStringLiteral(" mantido: usuários não convertidos !!!"));
  ExecutaSqlSemReplicacao(QStringLiteral("drop table usuario"));
}

}  // namespace

void TGenericoDb::declararUsuarios() {
  Declarar(QStringLiteral("senhagr"), &TGenericoDb::CriaSenhaGr);
  Declarar(QStringLiteral("usuario"), &TGenericoDb::CriaUsuario);
  Declarar(QStringLiteral("vendedorgruposalario"), &TGenericoDb::CriaVendedorGrupoSalario);
  Declarar(QStringLiteral("ponto"), &TGenericoDb::CriaPonto);
  Declarar(QStringLiteral("pontooco"), &TGenericoDb::CriaPontoOco);
}

void TGenericoDb::CriaSenhaGr(QObject*) {
  DeclararTabela(QStringLiteral("Rede"), QStringLiteral("senhagr"), kSenhaGr);
  FormProceda->CriarIndice(QStringLiteral("Rede"), QStringLiteral("senhagr"), QStringLiteral("Apelido"),
                           QStringLiteral("Primary"));
  converterSenhasAntigas();
}

void TGenericoDb::CriaUsuario(QObject*) {
  DeclararTabela(QStringLiteral("Rede"), QStringLiteral("usuario"), kUsuario);
  // Sessions are looked up by the user's seller record.
  FormProceda->CriarIndice(QStringLiteral("Rede"), QStringLiteral("usuario"), QStringLiteral("usuarioid_vendedor"),
                           QStringLiteral("id_vendedor"));
}

void TGenericoDb::CriaVendedorGrupoSalario(QObject*) {
  DeclararTabela(QStringLiteral("Rede"), QStringLiteral("vendedorgruposalario"), kVendedorGrupoSalario);
}

void TGenericoDb::CriaPonto(QObject*) {
  DeclararTabela(QStringLiteral("Rede"), QStringLiteral("ponto"), kPonto);
  FormProceda->CriarIndice(QStringLiteral("Rede"), QStringLiteral("ponto"), QStringLiteral("usuariodata"),
                           QStringLiteral("usuario,data"));
}

void TGenericoDb::CriaPontoOco(QObject*) {
  DeclararTabela(QStringLiteral("Rede"), QStringLiteral("pontooco"), kPontoOco);
  FormProceda->CriarIndice(QStringLiteral("Rede"), QStringLiteral("pontooco"), QStringLiteral("Descricao"),
                           QStringLiteral("Descricao"));
  SemearTabela(QStringLiteral("pontooco"), QStringLiteral("descricao"),
               QStringLiteral("insert into pontooco (descricao) VALUES "),
               {{QStringLiteral("Médico")}, {QStringLiteral("Dentista")}, {QStringLiteral("Greve de Onibus")}});
}
