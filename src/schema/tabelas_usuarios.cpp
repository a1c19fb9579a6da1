// Users, user groups and the time clock: the user table of earlier versions
// `senhagr` with the conversion of the still older per-module password
// tables into it, the session table, the salary groups and the time-clock
// days and occurrences.
#include "schema/declaracao.h"
#include "schema/generico_db.h"

#include <map>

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
  if (p.SabidamenteAusente(QStringLiteral("Rede"), tabela)) return;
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

// One row per employee and day: the rows of a day are merged into the
// oldest (each column it lacks taken from the first other row that holds
// it: punches, planned times, corrections, reason and detail), the others
// removed, and the key `usuariodata` made unique, so two workstations
// building the same day leave one row. Nothing when the key is unique.
void unificarDiasPonto(TConexao& conexao) {
  const QString indice = QStringLiteral("usuariodata");
  bool conhecida = false;
  // The structure check has just read the table: its keys are known.
  TTabelaViva* viva = FormProceda->EstruturaConhecida(QStringLiteral("Rede"), QStringLiteral("ponto"), conhecida);
  try {
    bool existe = false;
    if (conhecida) {
      if (!viva || viva->Unicos.count(indice)) return;
      existe = viva->Indices.count(indice) > 0;
    } else {
      TConsulta chave(&conexao);
      chave.SetSQL(QStringLiteral("select non_unique from information_schema.statistics where "
                                  "table_schema=database() and table_name='ponto' and index_name='usuariodata' "
                                  "limit 1"));
      chave.Open();
      if (!chave.Eof() && chave.Fields(0).AsInteger() == 0) return;
      existe = !chave.Eof();
    }
    {
    TTransacao t(conexao);
    TConsulta repetidos(&conexao);
    repetidos.SetSQL(QStringLiteral("select p.* from ponto p join (select usuario,data from ponto group by "
                                    "usuario,data having count(*)>1) r on p.usuario=r.usuario and p.data=r.data "
                                    "order by p.usuario,p.data,p.recno"));
    repetidos.Open();
    const QStringList colunas = repetidos.FieldNames();
    QString usuario;
    QDate data;
    qint64 guardado = 0;
    std::map<QString, QVariant> faltando;  // the kept row's empty columns and what fills them
    QList<qint64> removidos;
    const auto gravar = [&] {
      if (!guardado) return;
      QStringList sets;
      QVariantList valores;
      for (const auto& [coluna, valor] : faltando) {
        if (!valor.isValid()) continue;
        sets << coluna + QStringLiteral("=:v") + QString::number(valores.size());
        valores << valor;
      }
      if (sets.isEmpty()) return;
      TConsulta u(&conexao);
      u.SetSQL(QStringLiteral("update ponto set ") + sets.join(QLatin1Char(',')) + QStringLiteral(" where recno=") +
               QString::number(guardado));
      for (int n = 0; n < valores.size(); ++n) u.ParamByName(QStringLiteral("v") + QString::number(n)) = valores[n];
      u.ExecSQL();
    };
    for (; !repetidos.Eof(); repetidos.Next()) {
      const QString u = repetidos.FieldByName(QStringLiteral("usuario")).AsString();
      const QDate d = repetidos.FieldByName(QStringLiteral("data")).AsDate();
      const qint64 recno = repetidos.FieldByName(QStringLiteral("recno")).AsInteger();
      if (!guardado || u != usuario || d != data) {
        gravar();
        usuario = u;
        data = d;
        guardado = recno;
        faltando.clear();
        for (const QString& c : colunas) {
          const TCampo campo = repetidos.FieldByName(c);
          if (campo.IsNull() || campo.AsString().isEmpty()) faltando[c] = QVariant();
        }
        continue;
      }
      removidos << recno;
      for (auto& [coluna, valor] : faltando) {
        const TCampo campo = repetidos.FieldByName(coluna);
        if (!valor.isValid() && !campo.IsNull() && !campo.AsString().isEmpty()) valor = campo.AsString();
      }
    }
    gravar();
    for (qint64 r : removidos) conexao.Executar(QStringLiteral("delete from ponto where recno=") + QString::number(r));
    t.Confirmar();
    }
    conexao.Executar(QStringLiteral("alter table ponto %1add unique key usuariodata (usuario,data)")
                         .arg(existe ? QStringLiteral("drop index usuariodata, ") : QString()));
    if (viva) {
      viva->Indices[indice] = QStringList{QStringLiteral("usuario"), QStringLiteral("data")};
      viva->Unicos.insert(indice);
    }
  } catch (const ErroBanco& e) {
    FormProceda->RegistraLog(QStringLiteral("Chave Sql"), QStringLiteral("ponto usuariodata\r\n") + e.Mensagem);
  }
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
  // The table only carries old users into `vendedor`, which drops it once
  // empty: a walk that knows it gone, with no module's older table to fold
  // into it, makes it no more.
  TFormProceda& p = *FormProceda;
  const QString antiga = tabelaSenhaAntiga(Variaveis ? Variaveis->NomeModulo : QString());
  if (p.SabidamenteAusente(QStringLiteral("Rede"), QStringLiteral("senhagr")) &&
      (antiga.isEmpty() || p.SabidamenteAusente(QStringLiteral("Rede"), antiga)))
    return;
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
  unificarDiasPonto(*FormProceda->ConexaoDaClasse(QStringLiteral("Rede")));
}

void TGenericoDb::CriaPontoOco(QObject*) {
  DeclararTabela(QStringLiteral("Rede"), QStringLiteral("pontooco"), kPontoOco);
  FormProceda->CriarIndice(QStringLiteral("Rede"), QStringLiteral("pontooco"), QStringLiteral("Descricao"),
                           QStringLiteral("Descricao"));
  SemearTabela(QStringLiteral("pontooco"), QStringLiteral("descricao"),
               QStringLiteral("insert into pontooco (descricao) VALUES "),
               {{QStringLiteral("Médico")}, {QStringLiteral("Dentista")}, {QStringLiteral("Greve de Onibus")}});
}
