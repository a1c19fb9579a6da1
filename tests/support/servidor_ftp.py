#!/usr/bin/python3
# The tests' FTP server on loopback: serves a folder to one account and
# prints the port it listens on as its first line.
#   servidor_ftp.py FOLDER USER PASSWORD [PERMISSIONS]
# (PERMISSIONS as pyftpdlib's, "elradfmw" by default: without "d" the server
# refuses every DELE, as a server whose account may not delete.)
import os
import sys
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
import logging

logging.disable(logging.CRITICAL)
pasta, usuario, senha = sys.argv[1:4]
permissoes = sys.argv[4] if len(sys.argv) > 4 else "elradfmw"
autorizacao = DummyAuthorizer()
autorizacao.add_user(usuario, senha, pasta, perm=permissoes)
FTPHandler.authorizer = autorizacao
FTPHandler.passive_ports = None
servidor = FTPServer(("127.0.0.1", 0), FTPHandler)
print(servidor.socket.getsockname()[1], flush=True)


# A test that dies leaves no server behind: it ends with its parent.
def vigia(pai=os.getppid()):
    while os.getppid() == pai:
        time.sleep(0.5)
    os._exit(0)


threading.Thread(target=vigia, daemon=True).start()
servidor.serve_forever()
